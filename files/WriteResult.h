// SPDX-License-Identifier: MIT
#pragma once

// The outcome of a file write: done, or what failed and the system's error number. The faults
// also cover the reading of a file that a write is about to edit; the window words each of
// them in one table (ui/text/WriteFailureText.h).

namespace files {

enum class WriteFault {
    None,
    ForeignLink,      // the path is a symbolic link that belongs to another user
    NotAFile,         // something other than a regular file stands there, or links loop
    NoTemporary,      // no new file can be made in the directory, so no atomic replacement
    Write,            // the new bytes could not be written out
    Replace,          // the new file could not take the old one's place
    Locked,           // another process kept the directory's lock past the time a write waits
    Unlockable,       // neither the directory nor the file can be locked
    Unreadable,       // the file to edit could not be read
    TooLarge,         // the file is larger than the writer edits
    ForeignEncoding,  // the file is in UTF-16 or UTF-32, which the writer does not edit
};

class [[nodiscard]] WriteResult {
  public:
    static WriteResult Written() { return WriteResult(WriteFault::None, 0); }
    static WriteResult Failed(WriteFault fault, int error) { return WriteResult(fault, error); }

    bool ok() const { return fault_ == WriteFault::None; }
    WriteFault fault() const { return fault_; }
    int error() const { return error_; }  // errno, or 0 where the refusal is this program's

    friend bool operator==(const WriteResult&, const WriteResult&) = default;

  private:
    WriteResult(WriteFault fault, int error) : fault_(fault), error_(error) {}

    WriteFault fault_;
    int error_;
};

}  // namespace files
