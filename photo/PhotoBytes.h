// SPDX-License-Identifier: MIT
#pragma once

// A photo file's bytes, opened by its name's bytes and mapped read-only: mapped pages of a
// file take none of the reader's memory limit, so that a large file leaves the limit to its
// decoding. Refused when it is missing, no regular file (never waiting on a FIFO or a
// device), unreadable, empty or too large.

#include <span>
#include <string>
#include <variant>

#include "photo/PhotoReasons.h"

namespace photo {

class PhotoBytes {
  public:
    static std::variant<PhotoBytes, PhotoRefusal> Open(const std::string& path, long long maxBytes);
    PhotoBytes(PhotoBytes&& other) noexcept;
    PhotoBytes& operator=(PhotoBytes&&) = delete;
    ~PhotoBytes();

    std::span<const unsigned char> bytes() const { return {data_, size_}; }

  private:
    PhotoBytes(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    const unsigned char* data_;
    std::size_t size_;
};

}  // namespace photo
