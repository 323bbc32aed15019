#include <cstring>
#include <map>
#include <string>

#include "support/families.h"
#include "support/sweep.h"

#include "impl/persistent_mappings.h"

namespace vxapi::test {
namespace {

class PersistentTest : public SweepTest {
 protected:
  using Api = ApiPersistent;
  Api* api_ = Get(&ApiSession::GetApiPersistent);
};

TEST_F(PersistentTest, Sweep) {
  // clang-format off
  Sweep(api_, 14, {
    Row(&Api::LoadModel, "loadModel", {In(1), KernelOrder({0, 1, 2, 3, kAdded})}),
    Row(&Api::SaveModel, "saveModel", {In(3)}),
    Row(&Api::LoadPartition, "loadPartition", {In(1)}),
    Row(&Api::SavePartition, "savePartition", {In(2)}),
    Row(&Api::Load, "load", {In(1), KernelOrder({0, 1, kAdded})}),
    Row(&Api::Save, "save", {In(1)}),
    Row(&Api::LoadSessionContext, "loadSessionContext"),
    Row(&Api::LoadVersion, "loadVersion", {Out(2)}),
    Row(&Api::SaveSessionContext, "saveSessionContext"),
    Reserved(&Api::UnsupportedOperation1),
    Reserved(&Api::UnsupportedOperation2),
    Reserved(&Api::UnsupportedOperation3),
    Reserved(&Api::UnsupportedOperation4),
    Reserved(&Api::UnsupportedOperation5),
  });
  // clang-format on
}

TEST_F(PersistentTest, WhatOnlyTheKernelHasIsZero) {
  kernel_.On(&KernelSessionInterface::save, [](auto, tarn::SaveOptions* options) {
    EXPECT_EQ(NumbersOf(options->fileKind, options->option2, options->value2, options->flag2),
              (Numbers{10, 8, 0, 0}));
  });
  const SaveOptions save{1, FileKind{7}, 1, SaveOption1{3}, SaveOption3{1}, SaveOption2{8}};
  EXPECT_EQ(api_->Save("all", &save), 0);

  kernel_.On(&KernelSessionInterface::load,
             [](auto, auto, void* reserved) { EXPECT_EQ(reserved, nullptr); });
  const LoadOptions load;
  EXPECT_EQ(api_->Load("all", &load), 0);
}

struct Incrementer : IAttributeDefinitionNameCallback {
  Word OnDefinition(const AttributeDefinitionDescriptor* /*definition*/, Word word) override {
    return word + 1;
  }
};

TEST_F(PersistentTest, LoadPartitionWrapsItsNameCallbackAndNullReplacesNothing) {
  std::vector<TarnIApiAttrDefNameCallback*> given;
  kernel_.On(&KernelSessionInterface::loadPartition,
             [&](auto, tarn::LoadPartitionOptions* options, auto) {
               given.push_back(options->nameCallback);
             });
  Incrementer incrementer;
  const AttributeDefinitionNameCallbacks records[] = {{&incrementer}, {nullptr}};
  for (const LoadPartitionOptions& options :
       {LoadPartitionOptions{.nameCallback = &records[0]},
        LoadPartitionOptions{.nameCallback = &records[1]}, LoadPartitionOptions{}}) {
    EXPECT_EQ(api_->LoadPartition("part", &options, nullptr), 0);
  }
  ASSERT_EQ(given.size(), 3U);
  EXPECT_EQ(given[1], nullptr);
  EXPECT_EQ(given[2], nullptr);
  EXPECT_EQ(given[0]->onDefinition(nullptr, 41), 42U);
}

/// A caller's files, kept in memory by name and kind. One is open at a time.
struct MemoryFiles : IFileIOCallback {
  using Code = FileIOCallbackCode;
  using Result = FileIOCallbackResult;

  Result OpenForWriting(Code, FileKind kind, const char* name, std::int32_t nameLength,
                        const char* header, std::int32_t headerLength,
                        std::int32_t* file) override {
    open = &files[{std::string(name, nameLength), Number(kind)}].assign(header, headerLength);
    *file = 7;
    return {};
  }
  Result Write(Code, FileKind, std::int32_t file, const char* buffer,
               std::int32_t length) override {
    EXPECT_EQ(file, 7);
    open->append(buffer, length);
    return {};
  }
  Result OpenForReading(Code, FileKind kind, const char* name, std::int32_t nameLength, Flag,
                        std::int32_t* file) override {
    const auto found = files.find({std::string(name, nameLength), Number(kind)});
    if (found == files.end()) return Result{3};
    open = &found->second;
    *file = 8;
    return {};
  }
  Result Read(Code, FileKind, std::int32_t file, std::int32_t capacity, char* buffer,
              std::int32_t* length) override {
    EXPECT_EQ(file, 8);
    *length = static_cast<std::int32_t>(open->copy(buffer, capacity));
    return {};
  }
  Result Rewind(Code, FileKind, std::int32_t) override { return {}; }
  Result Close(Code, FileKind, std::int32_t, FileIOCallbackOption) override {
    open = nullptr;
    return {};
  }

  std::map<std::pair<std::string, std::int64_t>, std::string> files;
  std::string* open = nullptr;
};

TEST_F(PersistentTest, AModelIsSavedAndLoadedThroughTheCallersFiles) {
  TarnIApiFileIOCallback* io = nullptr;
  kernel_.On(&KernelSessionInterface::registerApiCallbacks,
             [&](tarn::ApiCallbacks* callbacks, auto) { io = callbacks->fileIO; });
  // This kernel's file is a header and then one letter for each model.
  kernel_.On(&KernelSessionInterface::saveModel, [&](std::int32_t count, const EntityId* models,
                                                     const char* name,
                                                     tarn::SaveModelOptions* options) {
    EXPECT_EQ(NumbersOf(options->fileKind, options->value3, options->flag3), (Numbers{5, 0, 0}));
    const std::string letters(models, models + count);
    std::int32_t file = 0;
    io->openForWriting({}, options->fileKind, name, static_cast<std::int32_t>(std::strlen(name)),
                       "v1:", 3, &file);
    io->write({}, options->fileKind, file, letters.data(), count);
    io->close({}, options->fileKind, file, tarn::FileIOCallbackOption{1});
  });
  kernel_.On(&KernelSessionInterface::loadModel,
             [&](const char* name, tarn::LoadModelOptions* options, std::int32_t* count,
                 EntityId** models, void* reserved) {
               EXPECT_EQ(reserved, nullptr);
               std::int32_t file = 0;
               const auto opened =
                   io->openForReading({}, options->fileKind, name,
                                      static_cast<std::int32_t>(std::strlen(name)), 0, &file);
               if (Number(opened) == 3) return tarn::Status{5000};
               char text[16] = {};
               io->read({}, options->fileKind, file, 16, text, count);
               io->close({}, options->fileKind, file, tarn::FileIOCallbackOption{1});
               *count -= 3;
               *models = kernel_.memory.Array<EntityId>({text[3], text[4]});
               return tarn::Status::kSuccess;
             });

  MemoryFiles files;
  const ApiCallbacks callbacks{.fileIO = &files};
  ASSERT_EQ(session_->RegisterApiCallbacks(&callbacks), 0);
  const EntityId saved[] = {'a', 'b'};
  const SaveModelOptions save{.fileKind = FileKind{2}, .reserved = ~Word{0}};
  EXPECT_EQ(api_->SaveModel(2, saved, "gear", &save), 0);
  EXPECT_EQ((files.files[{"gear", 2}]), "v1:ab");

  std::int32_t count = 0;
  EntityId* loaded = nullptr;
  const LoadModelOptions otherKind{.fileKind = FileKind{1}};
  EXPECT_EQ(api_->LoadModel("gear", &otherKind, &count, &loaded), 5000);
  const LoadModelOptions load{.fileKind = FileKind{2}};
  EXPECT_EQ(api_->LoadModel("gear", &load, &count, &loaded), 0);
  EXPECT_EQ(NumbersIn(loaded, count), (Numbers{'a', 'b'}));
  EXPECT_EQ(files.open, nullptr);
  system_->FreeMemory(loaded);
}

}  // namespace
}  // namespace vxapi::test
