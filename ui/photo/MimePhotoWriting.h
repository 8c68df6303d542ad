// SPDX-License-Identifier: MIT
#pragma once

// A dropped or pasted photo opened once its file is whole: a picture file at once, an image
// once its copy is written, off the GUI thread, so that a large one never holds the window
// (the cursor shows it is busy meanwhile). A photo handed over while another is still being
// written replaces it: the earlier write stops and its copy goes.

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "ui/photo/MimePhoto.h"
#include "ui/widgets/OffThread.h"

class QWidget;

namespace ui {

class MimePhotoWriting {
  public:
    using Open = std::function<void(const QString& path)>;

    explicit MimePhotoWriting(QWidget& form);
    // A write still running is called off, never waited for.
    ~MimePhotoWriting();

    // `open` gets the photo's path while the photo's copy, if any, still exists. A copy that
    // cannot be written reaches the error box.
    void open(MimePhoto photo, Open open);

  private:
    struct Writing {
        std::shared_ptr<MimePhoto> photo;
        std::shared_ptr<std::atomic<bool>> cancelled;
        Open open;
    };
    void written(bool whole);
    void forget();

    QWidget& form_;
    OffThread writer_;
    std::unique_ptr<Writing> writing_;  // the photo whose copy is being written
    int generation_ = 0;                // of the last write; an earlier one's end is ignored
};

}  // namespace ui
