// Output collected and handed to the console stream in runs of a few KiB: one
// call for dozens of short lines. The runs are small against the stream's
// block, so that the stream still decides where its writes end (a pipe takes
// at most a block in one write).
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "frame/console.h"

namespace brezzet::runs {

class BatchWriter {
  public:
    // A batch goes to the stream once it holds this many bytes.
    static constexpr std::size_t kBatch = 4096;

    explicit BatchWriter(frame::CoutStream& out) : out_(out), batch_(new char[kRoom]) {}

    // Raw bytes, after those put before.
    void Put(std::string_view bytes) {
        if (bytes.empty()) return;
        if (bytes.size() > kRoom - batched_) {
            Send();
            if (bytes.size() >= kBatch) return out_.PutRaw(bytes.data(), bytes.size());
        }
        std::memcpy(batch_.get() + batched_, bytes.data(), bytes.size());
        batched_ += bytes.size();
        if (batched_ >= kBatch) Send();
    }

    // Bytes for the stream to convert to the console's form (PutBlock).
    void PutConverted(std::string_view bytes) {
        Send();
        out_.PutBlock(bytes.data(), bytes.size());
    }

    // The batch to the stream.
    void Send() {
        if (batched_ > 0) out_.PutRaw(batch_.get(), batched_);
        batched_ = 0;
    }

    frame::CoutStream& Stream() const { return out_; }

  private:
    static constexpr std::size_t kRoom = 2 * kBatch;

    frame::CoutStream& out_;
    std::unique_ptr<char[]> batch_; // of kRoom bytes, the first batched_ of them to send
    std::size_t batched_ = 0;
};

} // namespace brezzet::runs
