// SPDX-License-Identifier: MIT
#pragma once

// Work run on a thread of its own whose result comes back to an object on its thread, and
// which nobody ever waits for: a photo file that blocks its reader (a stalled mount) or a slow
// decoding holds neither the window nor the program's end. Once the OffThread goes, work still
// running finishes unwatched and its result is dropped.

#include <QObject>
#include <functional>
#include <memory>
#include <utility>

namespace ui {

class OffThread {
  public:
    // Results go to `receiver`'s thread; the receiver must outlive this.
    explicit OffThread(QObject& receiver);
    // Never waits: running work is forgotten.
    ~OffThread();
    OffThread(const OffThread&) = delete;
    OffThread& operator=(const OffThread&) = delete;

    // Starts `work()` on a new thread; `done(result)` runs on the receiver's thread, unless
    // this OffThread has gone by then.
    template <typename Work, typename Done>
    void run(Work work, Done done) {
        start([work = std::move(work), done = std::move(done)]() mutable {
            return [done = std::move(done), result = work()]() mutable { done(std::move(result)); };
        });
    }

    // How many of this one's threads are still at work.
    int running() const;

  private:
    struct Shared;
    // Runs on the new thread and gives what is to run on the receiver's.
    void start(std::function<std::function<void()>()> job);

    std::shared_ptr<Shared> shared_;
};

}  // namespace ui
