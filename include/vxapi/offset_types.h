// Offsets, tapers and other changes of faces.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/parameter_types.h"

namespace vxapi {

/// Valid: 0-2, 4.
enum class OffsetOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class OffsetOption2 : std::int32_t {};

/// Valid: 2-5.
enum class FaceChangeOption : std::int32_t {};

/// Valid: 0-4.
enum class TaperOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class TaperOption2 : std::int32_t {};

/// Valid: 0-2.
enum class TaperOption3 : std::int32_t {};

/// Valid: 0-2.
enum class OffsetWireOption1 : std::int32_t {};

/// Valid: 0-6.
enum class OffsetWireOption2 : std::int32_t {};

/// The outcome of offsetting edges. Valid: 0-5.
enum class OffsetEdgesResult : std::int32_t {};

/// Valid: 0, 1.
enum class TaperBodyOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class TaperBodyOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class ExtendBodyOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class ExtendBodyOption2 : std::int32_t {};

/// Valid: 0-2.
enum class ExtendBodyOption3 : std::int32_t {};

/// Part of the options for offsetting a wire or edges.
struct OffsetWireRecord {
  OffsetWireOption2 option{};
  Word word1 = 0;
  Word word2 = 0;
};

/// Holds nothing to release.
struct OffsetEdgesStatusRecord {
  // Zero is itself a valid outcome, so a fresh record looks the same as one that reports 0. Check
  // the error code of `OffsetEdgesOnBody` before reading this.
  OffsetEdgesResult result{};
  std::int32_t value = 0;
  Word word = 0;
};

// Goes to `ApiOperation::OffsetFaces` by address, so the order and types of the members are part
// of the binary interface. Callers built against a different layout would pass misplaced values.
struct OffsetFacesOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  std::int32_t reserved1 = 0;
  OffsetOption1 option1{};
  std::int32_t reserved2 = 0;
  OffsetOption2 option2{};
  // Separate from the `distance` argument of `OffsetFaces` and from its `offsets` array; setting
  // one leaves the others as they are.
  double distance = 0;
  // Empty braces give 0, which is outside the valid 2-5, so the caller has to choose a value.
  FaceChangeOption faceChange{};
  std::int32_t reserved3 = 0;
};

struct OffsetBodyOptions {
  std::int32_t reserved1 = 0;
  std::int32_t value = 0;
  Word word1 = 0;
  Word word2 = 0;
  std::int32_t reserved2 = 0;
  OffsetOption1 option1{};
  std::int32_t reserved3 = 0;
  OffsetOption2 option2{};
  double realValue = 0;
};

struct OffsetWireOptions {
  std::int32_t value = 0;
  OffsetWireOption1 firstOption{};
  Flag flag1 = 0;
  double realValue = 0;
  // Held by value here and in `OffsetEdgesOptions`, so a new member in the record moves whatever
  // follows it in both structs.
  OffsetWireRecord record;
  OffsetWireOption1 secondOption{};
  Flag flag2 = 0;
  Flag flag3 = 0;
};

struct OffsetEdgesOptions {
  std::int32_t value = 0;
  Word word1 = 0;
  Word word2 = 0;
  Word reserved = 0;
  OffsetWireRecord record;
  OffsetWireOption1 option{};
};

struct HollowBodyOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Word word = 0;
  std::int32_t reserved = 0;
};

// The offsets and the tolerance are arguments of `HollowFaces`, not members here.
struct HollowFacesOptions {
  std::int32_t value = 0;
  std::int32_t reserved = 0;
};

struct ThickenBodyOptions {
  std::int32_t value = 0;
  std::int32_t reserved = 0;
};

// The angles above and below the parting body are arguments of `TaperBody`. Copying this struct
// copies the `taperOptions` pointer, not the elements, so both copies share one array.
struct TaperBodyOptions {
  std::int32_t value1 = 0;
  double realValue = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  std::int32_t reserved1 = 0;
  TaperOption1 taperOption{};
  // Keep in step with `taperOptions`: the defaults, 0 and null, describe an empty list, and a
  // count of 3 needs an array of at least 3 elements.
  std::int32_t taperOptionCount = 0;
  const TaperOption1* taperOptions = nullptr;  ///< `taperOptionCount` elements.
  Word word1 = 0;
  TaperBodyOption1 option1{};
  std::int32_t reserved2 = 0;
  std::int32_t value2 = 0;
  Word word2 = 0;
  TaperBodyOption2 option2{};
  std::int32_t value3 = 0;
  Word word3 = 0;
  std::int32_t value4 = 0;
  Word word4 = 0;
};

struct TaperFacesOptions {
  std::int32_t value1 = 0;
  std::int32_t reserved1 = 0;
  TaperOption1 option1{};
  double realValue = 0;
  std::int32_t value2 = 0;
  TaperOption2 option2{};
  TaperOption3 option3{};
  std::int32_t value3 = 0;
  Word word1 = 0;
  Word word2 = 0;
  std::int32_t reserved2 = 0;
  // As in `OffsetFacesOptions`, the default 0 is not a valid choice; set 2-5.
  FaceChangeOption faceChange{};
  std::int32_t value4 = 0;
  Word word3 = 0;
  std::int32_t value5 = 0;
};

struct ExtendBodyNestedOptions {
  std::int32_t count = 0;
  Word word = 0;
  const ExtendBodyOption3* options = nullptr;  ///< `count` elements.
};

// Data hangs off this struct at two levels: `nested` points to a struct that in turn points to its
// own array. The caller owns both and must keep both alive during the call to `ExtendBody`.
struct ExtendBodyOptions {
  std::int32_t value1 = 0;
  Flag flag = 0;
  ExtensionOption extension{};
  ExtendBodyOption1 option1{};
  double realValue = 0;
  std::int32_t value2 = 0;
  std::int32_t reserved1 = 0;
  ExtendBodyOption2 option2{};
  std::int32_t reserved2 = 0;
  const ExtendBodyNestedOptions* nested = nullptr;  ///< May be null.
  ExtendBodyOption3 option3{};
};

struct ReplaceFacesOptions {
  std::int32_t value = 0;
  std::int32_t reserved = 0;
};

}  // namespace vxapi
