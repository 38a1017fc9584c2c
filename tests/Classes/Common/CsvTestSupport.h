#pragma once
// A fresh engine for the table tests, with a temporary folder standing in for
// the packaged tables (searched like res/CsvData) next to the writable folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Common/CsvData.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/testing/Harness.h"

namespace csvtest {

struct Release {
    void operator()(CsvData* data) const {
        if (data) data->release();
    }
};
using OwnedTable = std::unique_ptr<CsvData, Release>;

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(h.dataDir().empty());
        ASSERT_EQ(engine::Files::instance().writablePath(), h.dataDir());
        packaged = h.tempDir() + "packaged/";
        std::filesystem::create_directories(packaged);
        engine::Files::instance().addSearchPath(packaged);
        engine::setAtomicWriteFailBeforeRename(false);
    }
    void TearDown() override { engine::setAtomicWriteFailBeforeRename(false); }

    static void write(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }
    void writePackaged(const std::string& name, const std::string& content) const { write(packaged + name, content); }
    void writeSaved(const std::string& name, const std::string& content) const { write(h.dataDir() + name, content); }
    // The saved copy's bytes; "<none>" when there is no saved copy.
    std::string savedBytes(const std::string& name) const {
        return engine::readFile(h.dataDir() + name).value_or("<none>");
    }
    static OwnedTable load(const std::string& name) { return OwnedTable(CsvData::create(name)); }

    engine::testing::Harness h;
    std::string packaged;
};

}  // namespace csvtest
