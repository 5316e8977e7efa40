#pragma once
// Names each test of a table after its row's Name, for
// INSTANTIATE_TEST_SUITE_P(..., RowName()).

#include <gtest/gtest.h>

#include <string>

struct RowName
{
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row> &Info) const
    {
        return Info.param.Name;
    }
};
