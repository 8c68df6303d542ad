// SPDX-License-Identifier: MIT
#include "ui/dialogs/AboutBox.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/dialogs/ModalDialogs.h"
#include "ui/text/ApplicationTitle.h"

using namespace Qt::StringLiterals;

namespace ui {

// Builds the box on the stack and runs it through RunModal, so nothing of it outlives the call and
// whatever runner is set can answer it in place of a user.
void ShowAboutBox(QWidget* form) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("AboutBox", "О программе"), {},
                    QMessageBox::Ok, form);
    box.setObjectName(u"AboutBox"_s);
    box.setTextFormat(Qt::RichText);
    // The markers are filled after translation, so a translated text has to keep both: %1 for the
    // title and %2 for the version.
    box.setText(QCoreApplication::translate(
                    "AboutBox",
                    "<h3>%1</h3><p>rezistika %2</p><p>Цвета полос резистора, SMD-код или фото — "
                    "в номинал, и обратно.</p><p>Лицензия MIT.</p><p>Справка: man rezistika "
                    "(страница rezistika(1)).</p>")
                    .arg(ApplicationTitle(), QStringLiteral(REZISTIKA_VERSION)));
    RunModal(box);
}

}  // namespace ui
