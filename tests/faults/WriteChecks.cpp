// SPDX-License-Identifier: MIT
#include "tests/faults/WriteChecks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "tests/settings/SettingsFileFixture.h"

settings::SettingsRecord OtherRecord() {
    settings::SettingsRecord record = DesignedRecord(2, true);
    for (auto& colours : record.legends) colours = {255, 65280};
    return record;
}

LockHolder::LockHolder(const std::filesystem::path& dir, const QStringList& asUser) {
    QStringList command = asUser;
    // Without a fork: the process killed at the end is the one that holds the lock.
    command << "flock"
            << "--exclusive"
            << "--no-fork" << QString::fromStdString(dir.string()) << "sleep"
            << "600";
    process_.start(command.takeFirst(), command);
    EXPECT_TRUE(process_.waitForStarted());
    // Until the holder has it: a lock of this process's own is then refused.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int attempt = 0; attempt < 1000 && holding(); ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) break;
        ::flock(fd, LOCK_UN);
        process_.waitForFinished(10);
    }
    ::close(fd);
    EXPECT_TRUE(holding());
}

LockHolder::~LockHolder() {
    process_.kill();
    process_.waitForFinished();
}

std::optional<settings::FileProblem> WriteFailure(const std::filesystem::path& file,
                                                  const settings::SettingsRecord& record) {
    // Only WriteError becomes a result; any other exception passes through to the test.
    try {
        settings::WriteSettingsFile(file, record);
        return std::nullopt;
    } catch (const settings::WriteError& error) {
        return error.problem();
    }
}
