// SPDX-License-Identifier: MIT
#pragma once

// The dialog SmdDialog that reads the code printed on a chip resistor: the field SmdEdit and
// the answer SmdResult under it, which says what the code reads as while it is typed, or why
// it does not read; OK and Cancel. OK closes it only on a code whose value some band count
// carries: the current one where it can, else the nearest that does.

#include <optional>
#include <variant>

#include "model/SmdCode.h"
#include "ui/dialogs/EntryDialog.h"

namespace ui {

class SmdDialog : public EntryDialog {
    Q_OBJECT

  public:
    explicit SmdDialog(QWidget* form);

  private:
    // Reads the code typed so far, and says what it reads as; nothing while the field is empty.
    void answer();
    void preparing() override { answer(); }
    std::optional<Choice> judge() override;

    // The field's code as answer() last read it.
    std::variant<model::SmdReading, model::SmdRefusal> read_;
};

}  // namespace ui
