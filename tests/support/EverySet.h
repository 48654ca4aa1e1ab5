#pragma once

#include "engine/render/fill/InstructionSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

/// A test's name for the instruction set that it fills with, as a test name may be written: `x86_64_v2`.
inline std::string nameOfSet(const testing::TestParamInfo<engine::InstructionSet>& info) {
    std::string name(engine::nameOf(info.param));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}
