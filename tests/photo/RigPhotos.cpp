// SPDX-License-Identifier: MIT
#include "RigPhotos.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "photo/PhotoFile.h"

// Loads labelled test photos from a folder: each chosen row of labels.csv names an image and its
// ohms, and the image is decoded through the program's own photo loader. A missing label file, a
// value that is no number or a refused photo throws, so a caller gets the full selection or
// nothing.
std::string RigFolder() { return RIG_PHOTOS; }

std::string RigPath(const std::string& name) { return RigFolder() + "/" + name; }

std::string MicroscopeFolder() { return MICROSCOPE_PHOTOS; }

std::vector<RigPhoto> LoadRigPhotos() { return LoadLabelledPhotos(RigFolder()); }

std::vector<RigPhoto> LoadLabelledPhotos(const std::string& folder, std::size_t every) {
    std::ifstream labels(folder + "/labels.csv");
    if (!labels) throw std::runtime_error(folder + "/labels.csv cannot be opened");
    std::string line;
    std::getline(labels, line);  // the header
    std::vector<RigPhoto> photos;
    for (std::size_t row = 0; std::getline(labels, line); ++row) {
        // Rows count from 0 after the header, so every = 3 keeps rows 0, 3 and 6; every is a
        // divisor and must be at least 1.
        if (row % every != 0) continue;
        std::istringstream fields(line);
        RigPhoto photo;
        std::string ohms;
        std::getline(fields, photo.file, ',');
        std::getline(fields, ohms, ',');
        photo.ohms = std::stod(ohms);
        auto loaded = photo::LoadPhoto(folder + "/images/" + photo.file);
        if (!std::holds_alternative<photo::LoadedPhoto>(loaded)) {
            throw std::runtime_error(
                photo.file + ": " +
                std::string(photo::TextOf(std::get<photo::PhotoRefusal>(loaded).reason).code));
        }
        photo.bgr = std::get<photo::LoadedPhoto>(loaded).bgr;
        photos.push_back(std::move(photo));
    }
    return photos;
}
