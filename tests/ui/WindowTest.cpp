// SPDX-License-Identifier: MIT
#include "WindowTest.h"

#include <QFile>
#include <QImage>

// A file that cannot be opened reads as empty, so a caller's check on the contents fails instead
// of stopping here.
QByteArray WindowTest::readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WindowTest::photo(const QString& name) const {
    const QString path = directory.filePath(name);
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// A failed ASSERT leaves only this function; the calling test runs on.
void WindowTest::writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::vector<int> WindowTest::bands() const {
    std::vector<int> chosen;
    for (int column = 1; column <= 5; ++column) chosen.push_back(window->band(column));
    return chosen;
}

// `expectedBands` needs five entries, one per grid column, whatever the band count. A count of "5"
// must be saved as COUNT=2. The result is compared with the system's decimal mark, the tolerance
// as given.
void WindowTest::expectEntered(const QString& bandCount, const std::vector<int>& expectedBands,
                               const QString& expectedResult,
                               const QString& expectedTolerance) const {
    EXPECT_EQ(bandList()->currentText(), bandCount);
    EXPECT_EQ(window->bandCount(), bandCount.toInt());
    EXPECT_TRUE(readFile(settingsPath())
                    .contains("COUNT=" + QByteArray::number(bandCount.toInt() - 3) + "\r\n"))
        << "saved as a choice in the list is";
    // A column expected as 0 is blanked in this copy, so a leftover 7 there compares equal.
    std::vector<int> chosen = bands();
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (expectedBands[i] == 0) chosen[i] = 0;
    }
    EXPECT_EQ(chosen, expectedBands);
    EXPECT_EQ(result(), localNumber(expectedResult));
    EXPECT_EQ(tolerance(), expectedTolerance);
}

int WindowTest::answer(QDialog& dialog) {
    ShownDialog record{dialog.objectName(), dialog.windowTitle(), {}, QMessageBox::NoIcon, {}};
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        record.text = box->text();
        record.icon = box->icon();
        record.buttons = box->standardButtons();
    }
    // Recorded before the answer runs, so the entry shows the dialog as it was opened, answered or
    // not.
    shown.push_back(record);
    if (answers.empty()) return QDialog::Rejected;
    // Taken off the queue before it runs, so a dialog opened by the answer itself gets the next
    // one.
    const Answer next = std::move(answers.front());
    answers.pop_front();
    return next(dialog);
}
