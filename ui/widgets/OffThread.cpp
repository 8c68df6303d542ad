// SPDX-License-Identifier: MIT
#include "ui/widgets/OffThread.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace ui {

struct OffThread::Shared {
    std::mutex mutex;
    QObject* receiver;  // null once the OffThread has gone; written on the receiver's thread
    std::atomic<int> running = 0;
};

OffThread::OffThread(QObject& receiver) : shared_(std::make_shared<Shared>()) {
    shared_->receiver = &receiver;
}

OffThread::~OffThread() {
    const std::scoped_lock lock(shared_->mutex);
    shared_->receiver = nullptr;
}

int OffThread::running() const { return shared_->running.load(); }

void OffThread::start(std::function<std::function<void()>()> job) {
    const auto work = [shared = shared_, job = std::move(job)] {
        std::function<void()> done;
        try {
            done = job();
        } catch (...) {
            // No result: a failed decoding or write shows nothing.
        }
        // Counted out before the result can arrive, so that its receiver may start more.
        --shared->running;
        const std::scoped_lock lock(shared->mutex);
        if (!done || shared->receiver == nullptr) return;
        QMetaObject::invokeMethod(
            shared->receiver,
            [shared, done = std::move(done)] {
                if (shared->receiver != nullptr) done();
            },
            Qt::QueuedConnection);
    };
    ++shared_->running;
    try {
        std::thread(work).detach();
    } catch (...) {
        --shared_->running;
        throw;
    }
}

}  // namespace ui
