// SPDX-License-Identifier: MIT
#pragma once

// The dialog ValueDialog that asks for a value such as "4,7к 5%": the field ValueEdit with the
// session's earlier entries on Up and Down, the reason ValueError under it, OK and Cancel. OK
// closes it only on an entry whose bands it can name; where another band count would carry
// the entry, a second OK on the same entry takes that count.

#include <QString>
#include <QStringList>
#include <optional>

#include "ui/dialogs/EntryDialog.h"

namespace ui {

class ValueDialog : public EntryDialog {
    Q_OBJECT

  public:
    explicit ValueDialog(QWidget* form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // No reason shows, and Up starts from the entry shown.
    void preparing() override;
    std::optional<Choice> judge() override;
    void clearReason();
    void recall(int step);

    // After a refusal that another band count would carry: the entry and that count.
    QString switchEntry_;
    std::optional<int> switchBandCount_;
    QStringList history_;     // accepted entries of the session, oldest first
    qsizetype recalled_ = 0;  // the history position shown; history_.size() for the draft
    QString draft_;           // what was typed before Up recalled an earlier entry
};

}  // namespace ui
