// SPDX-License-Identifier: MIT
#pragma once

// How a fault test makes writes fail, as a test parameter.

#include <gtest/gtest.h>

#include <string>

enum class Refusal { DiskFull, ReadOnly };

inline std::string RefusalName(const ::testing::TestParamInfo<Refusal>& param) {
    return param.param == Refusal::DiskFull ? "DiskFull" : "ReadOnly";
}
