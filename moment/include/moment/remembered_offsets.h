// A zone's offsets asked about one moment after another, the last answers
// kept: a shift or a relative moment asks again about moments it has asked
// about already (the moment a wall time resolves to is checked where the
// search has found its offset; in UTC-like zones the search's probes fall on
// the clock), and the local zone's answers come from the C library, a
// thousand instructions or more each. The zone's answer for a moment does
// not change within one such question.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "moment/instant.h"

namespace brezzet::moment {

class RememberedOffsets {
  public:
    // The zone's offsets; it must outlive this, and this the function.
    explicit RememberedOffsets(const ZoneOffsetAt& offsetAt) : offsetAt_(offsetAt) {}
    RememberedOffsets(const RememberedOffsets&) = delete;
    RememberedOffsets& operator=(const RememberedOffsets&) = delete;

    // The zone's offsets through the answers kept.
    ZoneOffsetAt Offsets() {
        return [this](std::int64_t seconds) { return At(seconds); };
    }

  private:
    struct Answer {
        std::int64_t seconds;
        std::optional<int> offset;
    };

    std::optional<int> At(std::int64_t seconds) {
        for (std::size_t i = 0; i < used_; ++i)
            if (answers_[i].seconds == seconds) return answers_[i].offset;
        const std::optional<int> offset = offsetAt_(seconds);
        answers_[next_] = {seconds, offset};
        next_ = (next_ + 1) % answers_.size();
        if (used_ < answers_.size()) ++used_;
        return offset;
    }

    const ZoneOffsetAt& offsetAt_;
    std::array<Answer, 8> answers_{};
    std::size_t next_ = 0, used_ = 0;
};

} // namespace brezzet::moment
