// SPDX-License-Identifier: MIT
// The photo dialog's view decodes only what the photo reader reads, and never holds the window
// or the program's end for a file: a FIFO, a device or a file on a stalled mount.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "WindowTest.h"
#include "ui/photo/PhotoView.h"

namespace {

// The threads of this process.
int ThreadCount() {
    return static_cast<int>(
        QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A reader blocked opening the FIFO goes on once a writer opens it; none waits here.
void ReleaseReadersOf(const QString& fifo) {
    const int descriptor = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (descriptor >= 0) ::close(descriptor);
}

class PhotoViewTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        fifo = directory.filePath("stalled.png");
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    }
    void TearDown() override {
        ReleaseReadersOf(fifo);
        WindowTest::TearDown();
    }

    QString fifo;  // no writer ever opens it: a reader that opens it waits for ever
};

}  // namespace

TEST_F(PhotoViewTest, OnlyWhatThePhotoReaderReadsIsShown) {
    // A sound picture made larger than the reader takes by what follows its end.
    const QString padded = photo("padded.png");
    ASSERT_TRUE(QFile::resize(padded, (100LL << 20) + 1));
    // A bitmap whose header claims 8000 × 8000 pixels, more than the reader decodes.
    QByteArray header(54, '\0');
    const auto put = [&header](int at, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) header[at + i] = char((value >> (8 * i)) & 0xff);
    };
    header[0] = 'B', header[1] = 'M';
    put(2, 54, 4), put(10, 54, 4), put(14, 40, 4), put(18, 8000, 4), put(22, 8000, 4);
    put(26, 1, 2), put(28, 24, 2);
    const QString tooManyPixels = directory.filePath("huge.bmp");
    writeFile(tooManyPixels, header);
    const QString empty = directory.filePath("empty.png");
    writeFile(empty, "");
    const QString device = directory.filePath("zero.png");
    ASSERT_TRUE(QFile::link("/dev/zero", device));

    struct Case {
        const char* what;
        QString path;
        bool shown;
    };
    const Case cases[] = {
        {"a FIFO", fifo, false},
        {"a device", device, false},
        {"a folder", directory.path(), false},
        {"an empty file", empty, false},
        {"a file over 100 MB", padded, false},
        {"more pixels than the reader decodes", tooManyPixels, false},
        {"a photo", photo("resistor.png"), true},
    };
    std::vector<std::unique_ptr<ui::PhotoView>> views;
    for (const Case& test : cases) {
        views.push_back(std::make_unique<ui::PhotoView>(nullptr));
        views.back()->load(test.path);
    }
    ui::PhotoView& shownPhoto = *views.back();
    EXPECT_TRUE(QTest::qWaitFor([&shownPhoto] { return shownPhoto.hasPhoto(); }, 10000));
    QTest::qWait(300);  // as long again for the others
    for (std::size_t index = 0; index < views.size(); ++index) {
        EXPECT_EQ(views[index]->hasPhoto(), cases[index].shown) << cases[index].what;
    }
    ReleaseReadersOf(fifo);
}

// 200 photos in a row that block whoever opens them, then a sound one: the last is shown, no
// more than two decodings run, and the view goes at once.
TEST_F(PhotoViewTest, BlockingFilesNeitherPileUpNorHoldTheViewsEnd) {
    const QString shownPhoto = photo("resistor.png");
    const int before = ThreadCount();
    auto view = std::make_unique<ui::PhotoView>(nullptr);
    for (int load = 0; load < 200; ++load) view->load(fifo);
    view->load(shownPhoto);
    // A decoding that has handed over its photo may take a moment to end its thread (longer
    // under the sanitizers); a pile-up would never end.
    EXPECT_TRUE(QTest::qWaitFor([before] { return ThreadCount() - before <= 2; }, 1000))
        << ThreadCount() - before << " decoding threads";
    EXPECT_TRUE(QTest::qWaitFor([&view] { return view->hasPhoto(); }, 10000));

    view->load(fifo);
    // Where a decoding waits for the FIFO, it is let go after 3 s, so that the test ends.
    std::atomic<bool> gone = false;
    std::thread rescue([this, &gone] {
        for (int step = 0; step < 300 && !gone; ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ReleaseReadersOf(fifo);
    });
    QElapsedTimer going;
    going.start();
    view.reset();
    const qint64 took = going.elapsed();
    gone = true;
    rescue.join();
    EXPECT_LT(took, 1000) << "ms for the view to go";
}
