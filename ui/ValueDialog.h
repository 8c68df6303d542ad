// SPDX-License-Identifier: MIT
#pragma once

// The dialog ValueDialog that asks for a value such as "4,7к 5%": the field ValueEdit with the
// session's earlier entries on Up and Down, the reason ValueError under it, OK and Cancel. OK
// closes it only on an entry whose bands it can name; where another band count would carry
// the entry, a second OK on the same entry takes that count.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;

namespace ui {

class ValueDialog : public QDialog {
    Q_OBJECT

  public:
    // The bands of an accepted entry (colour numbers by position, 0 for bands the entry does
    // not name, as a tolerance left out) and the band count they are meant for.
    struct Choice {
        std::array<int, 5> bands{};
        int bandCount = 0;
    };

    explicit ValueDialog(QWidget* form);

    // Before each run: entries are judged under this band count; the field keeps the last
    // entry, selected, and no reason shows.
    void prepare(int bandCount);
    // What the last accepted entry asks for.
    const Choice& choice() const { return choice_; }

    // Only an entry the bands can carry closes the dialog as accepted.
    void done(int result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool judge();
    void refuse(const QString& reason);
    void clearReason();
    void recall(int step);

    QLineEdit* edit_;
    QLabel* reason_;
    int bandCount_ = 0;
    Choice choice_;
    // After a refusal that another band count would carry: the entry and that count.
    QString switchEntry_;
    std::optional<int> switchBandCount_;
    QStringList history_;     // accepted entries of the session, oldest first
    qsizetype recalled_ = 0;  // the history position shown; history_.size() for the draft
    QString draft_;           // what was typed before Up recalled an earlier entry
};

}  // namespace ui
