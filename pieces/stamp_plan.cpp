/*
 * Renders one layout repeatedly while redoing only the parts that changed. The constructor
 * compiles integer formats and settles literal text once. Build asks each piece whether its last
 * text still holds, has Rebuild remake the others, and calls Assemble only when a length changed
 * or nothing was assembled yet. The returned view points into the plan's own buffer, so the next
 * Build may overwrite it.
 */
#include "pieces/stamp_plan.h"

#include <cstring>

#include "text/ascii.h"

namespace brezzet::pieces {

StampPlan::StampPlan(const StampLayout& layout, LanguageCode language) : language_(language) {
    for (const StampPart& part : layout) {
        // Only the address of the layout's part is kept, so the layout must outlive the plan and
        // its parts must not move.
        Part p{&part, std::nullopt, false, {}, {}, 0, false};
        if (part.piece && part.piece->ints)
            p.plan = format::IntFormat::Compile(part.text.data(), part.piece->intArgumentCount);
        if (p.plan) p.bytes.resize(p.plan->LongestText());
        if (!part.piece) {
            p.bytes = part.text;
            p.length = p.bytes.size();
            p.printable = text::IsPrintableAscii(p.bytes);
        }
        parts_.push_back(std::move(p));
    }
}

std::string_view StampPlan::Build(const moment::ZonedMoment& moment,
                                  const StampDurations& durations, bool& printable) {
    printable = true;
    bool moved = !assembled_;
    for (Part& p : parts_) {
        if (p.part->piece) {
            const Piece& piece = *p.part->piece;
            // (The key is taken from the moment either way.)
            const bool kept = piece.keep && piece.keep(moment, durations, p.key) && p.built;
            // built is false until a first rebuild, so a matching key alone can't pass off an
            // unwritten text as current.
            if (!kept) {
                const std::size_t length = p.length;
                Rebuild(p, piece, moment, durations);
                p.built = piece.keep != nullptr;
                // A text as long as the last one takes its place; any other
                // moves the parts after it.
                if (!moved && p.length == length)
                    std::memcpy(stamp_.data() + p.offset, p.bytes.data(), length);
                else
                    moved = true;
            }
        }
        printable = printable && p.printable;
    }
    if (moved) Assemble();
    return std::string_view(stamp_.data(), size_);
}

// Part lengths 4, 1 and 2 give offsets 0, 4 and 5 and a size_ of 7.
void StampPlan::Assemble() {
    size_ = 0;
    for (Part& p : parts_) {
        p.offset = size_;
        size_ += p.length;
    }
    // The buffer never shrinks, so size_ marks where the stamp ends.
    if (stamp_.size() < size_) stamp_.resize(size_);
    for (const Part& p : parts_)
        std::memcpy(stamp_.data() + p.offset, p.bytes.data(), p.length);
    assembled_ = true;
}

void StampPlan::Rebuild(Part& p, const Piece& piece, const moment::ZonedMoment& moment,
                        const StampDurations& durations) {
    if (p.plan) {
        int arguments[kMaxIntArguments];
        piece.ints(moment, arguments);
        // Run returns the end of what it wrote; bytes keeps its full room.
        p.length = std::size_t(p.plan->Run(arguments, p.bytes.data()) - p.bytes.data());
        // Digits, signs, blanks and the plan's texts.
        p.printable = p.plan->Printable();
    } else {
        p.bytes = PartText(*p.part, moment, language_, durations);
        p.length = p.bytes.size();
        p.printable = text::IsPrintableAscii(p.bytes);
    }
}

} // namespace brezzet::pieces
