// SPDX-License-Identifier: MIT
#include "EveryCamera.h"

#include "Cameras.h"
#include "RigPhotos.h"

namespace {

// The band centres stay empty because these photos carry no known places. OutcomeOf then leaves
// bandsFound unset, and WhereItGoesWrong gives such a camera no row.
std::vector<LabelledPhoto> Labelled(const std::vector<RigPhoto>& photos) {
    std::vector<LabelledPhoto> labelled;
    for (const RigPhoto& photo : photos) labelled.push_back({photo.bgr, photo.ohms, {}});
    return labelled;
}

}  // namespace

// Cameras are read one after another, with the threads shared out inside ReadCamera, so only one
// camera's labelled photos are held at a time. The results keep this order: rendered cameras, then
// the rig, then the microscope.
std::vector<CameraOutcomes> ReadEveryCamera(const CameraSample& sample) {
    std::vector<CameraOutcomes> cameras;
    for (const Camera& camera : RenderedCameras()) {
        std::vector<LabelledPhoto> photos;
        for (const RenderedPhoto& photo :
             RenderCamera(camera, sample.renderedPhotos, sample.seed)) {
            photos.push_back({photo.bgr, photo.ohms, photo.bandCentres});
        }
        cameras.push_back(ReadCamera(camera.name, photos, sample.threads));
    }
    cameras.push_back(ReadCamera("rig", Labelled(LoadLabelledPhotos(RigFolder(), sample.rigEvery)),
                                 sample.threads));
    cameras.push_back(ReadCamera(
        "USB microscope", Labelled(LoadLabelledPhotos(MicroscopeFolder(), sample.microscopeEvery)),
        sample.threads));
    return cameras;
}
