// Names each case of a table-driven test after the `name` of its row.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct ByCaseName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};
