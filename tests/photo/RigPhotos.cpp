// SPDX-License-Identifier: MIT
#include "RigPhotos.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <variant>

#include "photo/PhotoFile.h"

std::string RigPath(const std::string& name) { return std::string(RIG_PHOTOS) + "/" + name; }

std::vector<RigPhoto> LoadRigPhotos() {
    std::ifstream labels(RigPath("labels.csv"));
    std::string line;
    std::getline(labels, line);  // the header
    std::vector<RigPhoto> photos;
    while (std::getline(labels, line)) {
        std::istringstream fields(line);
        RigPhoto photo;
        std::string ohms;
        std::getline(fields, photo.file, ',');
        std::getline(fields, ohms, ',');
        photo.ohms = std::stod(ohms);
        auto loaded = photo::LoadPhoto(RigPath("images/" + photo.file));
        if (!std::holds_alternative<photo::LoadedPhoto>(loaded)) {
            ADD_FAILURE() << photo.file << ": "
                          << photo::TextOf(std::get<photo::PhotoRefusal>(loaded).reason).code;
            continue;
        }
        photo.bgr = std::get<photo::LoadedPhoto>(loaded).bgr;
        photos.push_back(std::move(photo));
    }
    return photos;
}
