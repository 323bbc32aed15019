#include "support/families.h"
#include "support/sweep.h"

#include "impl/entity_mappings.h"

namespace vxapi::test {
namespace {

class EntityTest : public SweepTest {
 protected:
  using Api = ApiEntity;
  Api* api_ = Get(&ApiSession::GetApiEntity);
};

TEST_F(EntityTest, Sweep) {
  // clang-format off
  Sweep(api_, 30, {
    Row(&Api::GetType, "getType", {Out(1)}),
    Row(&Api::IsEntity, "isEntity"),
    Row(&Api::IsCurve, "isCurve"),
    Row(&Api::IsGeometry, "isGeometry"),
    Row(&Api::IsModel, "isModel"),
    Row(&Api::IsSurface, "isSurface"),
    Row(&Api::IsTopology, "isTopology"),
    Row(&Api::CopyEntity, "copyEntity", {In(1), Out(3, &ApiSystem::FreeGeometryResultList)}),
    Row(&Api::DeleteEntity, "deleteEntity"),
    Row(&Api::GetIdentifier, "getIdentifier"),
    Row(&Api::FindEntityByNodeId, "getEntityByNodeId"),
    Row(&Api::GetDescription, "getDescription", {In(1)}),
    Row(&Api::GetOwningGroups, "getOwningGroups", {In(1)}),
    Row(&Api::GetUserField, "getUserField"),
    Row(&Api::CheckAttributes, "checkAttributes", {In(2), OutArray(4, 3)}),
    Row(&Api::SetUserField, "setUserField"),
    Row(&Api::GroupAddEntities, "groupAddEntities"),
    Row(&Api::GroupGetEntities, "groupGetEntities"),
    Row(&Api::GroupHasEntity, "groupHasEntity"),
    Row(&Api::CreateGroup, "createGroup", {In(4)}),
    Row(&Api::GroupFindEntities, "groupFindEntities", {In(1)}),
    Row(&Api::GroupRemoveEntities, "groupRemoveEntities", {Irregular(3)}),
    Row(&Api::ModelAddGeometries, "modelAddGeometries"),
    Reserved(&Api::UnsupportedOperation1),
    Reserved(&Api::UnsupportedOperation2),
    Reserved(&Api::UnsupportedOperation3),
    Reserved(&Api::UnsupportedOperation4),
    Reserved(&Api::UnsupportedOperation5),
    Row(&Api::GroupMergeEntities, "groupMergeEntities"),
    Reserved(&Api::UnsupportedOperation6),
  });
  // clang-format on
}

TEST_F(EntityTest, CopyEntityExchangesTwoFlagsAndRenumbersTheClasses) {
  kernel_.On(
      &KernelEntityInterface::copyEntity, [](auto, tarn::CopyEntityOptions* options, auto, auto) {
        EXPECT_EQ(NumbersIn(reinterpret_cast<const Flag*>(options) + 8, 4), (Numbers{1, 2, 4, 3}));
        EXPECT_EQ(NumbersIn(options->classes, options->classCount), (Numbers{16, 0}));
      });
  const EntityClass classes[] = {EntityClass{12}, EntityClass{14}};
  const CopyEntityOptions options{0, 0, 1, 2, 3, 4, 2, classes};
  EXPECT_EQ(api_->CopyEntity(1, &options, nullptr, nullptr), 0);
}

TEST_F(EntityTest, CreateGroupExchangesOnlyTheFirstTwoWords) {
  kernel_.On(
      &KernelEntityInterface::createGroup,
      [](auto, tarn::EntityClass memberClass, auto, auto, tarn::CreateGroupOptions* options, auto) {
        Word words[8];
        std::memcpy(words, options, sizeof words);
        EXPECT_EQ(NumbersOf(words[1], words[2], words[6], words[7]), (Numbers{2, 1, 3, 4}));
        EXPECT_EQ(Number(memberClass), 27);
      });
  const CreateGroupOptions options{.word1 = 1, .word2 = 2, .word3 = 3, .word4 = 4};
  EXPECT_EQ(api_->CreateGroup(1, EntityClass::kFace, 0, nullptr, &options, nullptr), 0);
}

TEST_F(EntityTest, GroupRemoveEntitiesWidensItsCountWithTheSign) {
  std::vector<bool> wanted;
  kernel_.On(&KernelEntityInterface::groupRemoveEntities,
             [&](auto, auto, auto, std::int32_t* removed) {
               wanted.push_back(removed != nullptr);
               if (removed) *removed -= 1;
               return tarn::Status{300};
             });
  std::int64_t removed = 77;
  EXPECT_EQ(api_->GroupRemoveEntities(1, 0, nullptr, &removed), 300);
  EXPECT_EQ(removed, -1);
  EXPECT_EQ(api_->GroupRemoveEntities(1, 0, nullptr, nullptr), 300);
  EXPECT_EQ(wanted, (std::vector{true, false}));
}

}  // namespace
}  // namespace vxapi::test
