// SPDX-License-Identifier: MIT
#include "WindowTest.h"

#include <QFile>

QByteArray WindowTest::readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WindowTest::writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

int WindowTest::answer(QDialog& dialog) {
    ShownDialog record{dialog.objectName(), dialog.windowTitle(), {}, QMessageBox::NoIcon, {}};
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        record.text = box->text();
        record.icon = box->icon();
        record.buttons = box->standardButtons();
    }
    shown.push_back(record);
    if (answers.empty()) return QDialog::Rejected;
    const Answer next = std::move(answers.front());
    answers.pop_front();
    return next(dialog);
}
