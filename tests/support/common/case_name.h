// Names each case of a parameterised test after the `name` of its row.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct CaseName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};
