#include "support/declarations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>

namespace vxapi::test {
namespace {

// Fields are numbered from 1 in public order, leaving out those that only one form has.
using FieldNumbers = std::vector<std::size_t>;

/// The kernel's order, where it is not the public one.
const std::map<std::string, FieldNumbers> kKernelOrders = {
    {"BCurveData", {1, 2, 3, 5, 4, 6, 7, 9, 8, 10, 11, 12, 13}},
    {"BSurfaceData",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 11, 10, 14, 12, 15, 16, 17, 18, 19, 20, 21, 22}},
    {"BlendChainOptions", {1, 2, 3, 6, 7, 4, 5}},
    {"BooleanBodiesOptions", {1, 2, 5, 6, 10, 4, 3, 8, 9, 7}},
    {"CheckBodyOptions", {1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11}},
    {"ConicalSurfaceData", {1, 3, 2}},
    {"CopyEntityOptions", {1, 2, 3, 4, 6, 5, 7, 8}},
    {"CreateGroupOptions", {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"FaceOutputTrimmedSurfaceOptions", {1, 2, 3, 4, 5, 6, 8, 7}},
    {"FacetFlags", {1, 7, 8, 9, 10, 11, 12, 3, 6, 13, 15, 14, 2, 4, 5}},
    {"FacetRecord", {1, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3}},
    {"LoftProfileBodyOptions", {1, 2, 5, 6, 7, 8, 10, 9, 3, 4}},
    {"NeutralSheetOptions", {1, 4, 5, 2, 3}},
    {"PositionVectorsInFaceInput", {1, 3, 4, 2, 7, 5, 6}},
    {"RenderGeometryOptions", {1, 2, 5, 6, 4, 3}},
    {"SweepProfileBodiesItem", {1, 2, 5, 3, 4, 6, 8, 7, 9, 10, 11}},
    {"SweepProfileBodiesOptions",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 11, 19}},
};

/// The enumerations that the kernel numbers otherwise. Each has an `ExpectTable` with its values.
// clang-format off
const std::set<std::string> kRenumbered = {
    "AttributeFieldType", "BCurveBySplineEnum3", "BSplineConversionResult3", "BehaviourKind",
    "BlendApplyResult", "BlendItemKind", "BlendOption", "BodyCompareEnum2", "BooleanOption1",
    "BooleanOption3", "BooleanResult1", "BooleanResult2", "CheckFault", "ClashRecordEnum",
    "ContinuityOrder", "EntityClass", "ExtrudeBoundOption1", "FaceChangeOption",
    "FaceCurveIntersectionKind", "FacetOption", "FacetRecordKind", "FileKind", "FillHoleOption1",
    "FillHoleOption2", "LoftConditionOption1", "LoftProfileBodyResult", "NeutralSheetOption",
    "OffsetOption1", "PatternResultKind", "RenderFacetOption2", "RenderGeometryOption1",
    "ReportItemEnum3", "SheetBodiesByFacesOption1", "SheetBodiesByFacesOption2", "SweepOption5",
    "SweepProfileBodiesResult", "TransformFaceOption2", "TrimNeutralSheetsOption1",
};
// clang-format on

/// The lines of all public headers.
const std::vector<std::string>& HeaderLines() {
  static const auto kLines = [] {
    std::vector<std::string> lines;
    for (const auto& header : std::filesystem::directory_iterator(PUBLIC_HEADERS)) {
      std::ifstream file(header.path());
      for (std::string line; std::getline(file, line);) lines.push_back(line);
    }
    return lines;
  }();
  return kLines;
}

/// The word that follows `start` at the head of a line; empty if the line begins otherwise.
std::string NameAfter(const std::string& start, const std::string& line) {
  if (!line.starts_with(start)) return "";
  return line.substr(start.size(), line.find_first_of(" (;", start.size()) - start.size());
}

/// Reads a list such as "0, 1, 7-13." up to its full stop.
std::set<std::int32_t> ReadValues(std::istringstream list) {
  std::set<std::int32_t> values;
  char separator = ',';
  for (std::int32_t value = 0; separator == ',' && list >> value >> separator;) {
    std::int32_t last = value;
    if (separator == '-') list >> last >> separator;
    while (value <= last) values.insert(value++);
  }
  return values;
}

/// What the comment before each enumeration of the public headers calls valid.
std::map<std::string, std::set<std::int32_t>> ReadValidValues() {
  std::map<std::string, std::set<std::int32_t>> valid;
  std::string comment;
  for (const std::string& line : HeaderLines()) {
    const std::string name = NameAfter("enum class ", line);
    const std::size_t list = comment.find("Valid:");
    if (!name.empty() && list != std::string::npos) {
      valid[name] = ReadValues(std::istringstream(comment.substr(list + 6)));
    }
    comment = line.starts_with("///") ? comment.append(line, 3) : "";
  }
  return valid;
}

void ExpectValidValues(const std::string& name, const Shape& shape) {
  static auto valid = ReadValidValues();
  std::set<std::int32_t> listed;
  for (const auto& pair : shape.values) listed.insert(pair[kPublic]);
  EXPECT_EQ(listed, valid[name]);
  const auto differs = [](const auto& pair) { return pair[kPublic] != pair[kKernel]; };
  EXPECT_EQ(std::ranges::any_of(shape.values, differs), kRenumbered.contains(name));
}

void ExpectOrder(const std::string& name, const Shape& shape) {
  FieldNumbers listed(shape.fields.size());
  std::iota(listed.begin(), listed.end(), 1);
  const auto orderOn = [&](Side side) {
    FieldNumbers order = listed;
    std::ranges::sort(order, {},
                      [&](std::size_t field) { return shape.fields[field - 1].offset[side]; });
    return order;
  };
  EXPECT_EQ(orderOn(kPublic), listed);
  EXPECT_EQ(orderOn(kKernel), kKernelOrders.contains(name) ? kKernelOrders.at(name) : listed);
}

/// A field of a public record as its header declares it.
struct DeclaredField {
  std::string name;
  /// The field that its comment says counts it: "`count` elements" or "`count` pointers".
  std::string count;
};

/// The fields of each record of the public headers, in order, under its names and its aliases'.
std::map<std::string, std::vector<DeclaredField>> ReadDeclaredFields() {
  std::map<std::string, std::vector<DeclaredField>> records;
  std::vector<DeclaredField>* fields = nullptr;
  for (const std::string& line : HeaderLines()) {
    const std::string record = NameAfter("struct ", line);
    if (!record.empty() && line.ends_with("{")) fields = &records[record];
    if (line == "};") fields = nullptr;
    if (!fields || !line.starts_with("  ") || line.starts_with("  /")) continue;
    std::string declarator = line.substr(0, line.find_first_of("={[;"));
    declarator.erase(declarator.find_last_not_of(' ') + 1);
    DeclaredField& field = fields->emplace_back();
    field.name = declarator.substr(declarator.find_last_of(" *&") + 1);
    const std::size_t mark = line.find("///< `");
    if (mark == std::string::npos) continue;
    const std::size_t start = mark + 6;
    const std::size_t end = line.find('`', start);
    if (end != std::string::npos &&
        (line.compare(end, 10, "` elements") == 0 || line.compare(end, 10, "` pointers") == 0)) {
      field.count = line.substr(start, end - start);
    }
  }
  for (const std::string& line : HeaderLines()) {
    const std::string alias = NameAfter("using ", line);
    const std::string named = NameAfter("using " + alias + " = ", line);
    if (records.contains(named)) records[alias] = records[named];
  }
  return records;
}

/// The pointers whose elements have one form on both sides and are copied all the same, by record.
struct Copied {
  std::set<std::string> fields;
  const char* reason;
};
const std::map<std::string, Copied> kCopied = {
    {"AttributeValues", {{"axis"}, "the axis is converted as an array of one"}},
    {"BodyPickResult", {{"items1", "items2", "items3"}, "each list goes into new memory"}},
    {"CallbackAttributeValues", {{"axis"}, "the axis is converted as an array of one"}},
    {"FacetPairList", {{"pairs"}, "the pairs are copied into a new array"}},
    {"FacetRecord",
     {{"pairs1", "pairs2", "pairs3", "list1", "list2", "list3", "list5", "list6", "list7"},
      "each list but `list4` is a new list record"}},
    {"GotoMarkResult", {{"items"}, "the items are copied, and the arrays in them handed over"}},
    {"LoftProfileBodyItem", {{"pairs"}, "the pairs are copied into new memory"}},
    {"ProjectionList", {{"items"}, "the items are copied into new memory"}},
    {"ReportItem2", {{"lists", "furtherLists"}, "each list is a converted copy"}},
    {"ReportItem3",
     {{"lists", "secondLists", "thirdLists", "furtherLists"}, "each list is a converted copy"}},
    {"SaveDeltaOptions", {{"values"}, "the values are copied one by one into the kernel's memory"}},
    {"TopologyBoxResult", {{"boxes"}, "the boxes are converted into a new array"}},
    {"TrimNeutralSheetsRecord", {{"items"}, "the items are copied into a new allocation"}},
};

/// A pointer whose comment says "`count` elements" is counted by `count` and by no other field, and
/// one without such a comment is not counted. Elements that have one form on both sides reach the
/// other side as the same block, unless `kCopied` names them.
void ExpectPointers(const std::string& name, const Shape& shape) {
  static const auto kDeclared = ReadDeclaredFields();
  if (shape.publicFields.empty()) return;
  ASSERT_TRUE(kDeclared.contains(name)) << "no such record in the headers";
  const std::vector<DeclaredField>& declared = kDeclared.at(name);
  ASSERT_EQ(declared.size(), shape.publicFields.size()) << "fields in the header";
  const auto offsetOf = [&](const std::string& field) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < declared.size(); ++i) {
      if (declared[i].name == field) return shape.publicFields[i];
    }
    return std::nullopt;
  };

  std::set<std::string> copied;
  for (const Shape::Field& field : shape.fields) {
    const auto place = std::ranges::find(shape.publicFields, field.offset[kPublic]);
    const DeclaredField& declaration = declared[place - shape.publicFields.begin()];
    SCOPED_TRACE(declaration.name);
    const bool isPointer = field.shape->kind == Shape::kPointer;
    if (declaration.count.empty()) {
      EXPECT_FALSE(field.count) << "counted, but its header does not say by what";
    } else {
      const auto count = offsetOf(declaration.count);
      EXPECT_TRUE(isPointer && count) << "its header's count is no field, or it no pointer";
      if (field.count || field.converted) {
        EXPECT_EQ(field.count, count) << "not counted as its header says";
      }
    }
    if (isPointer && field.converted && field.shape->pointee->oneForm) {
      copied.insert(declaration.name);
    }
  }
  const auto listed = kCopied.find(name);
  EXPECT_EQ(copied, listed == kCopied.end() ? std::set<std::string>{} : listed->second.fields)
      << "copied, though their elements have one form on both sides";
}

}  // namespace

void ExpectAsDeclared(const std::string& name, const Shape& shape) {
  SCOPED_TRACE(name);
  if (shape.kind == Shape::kEnum) ExpectValidValues(name, shape);
  ExpectOrder(name, shape);
  ExpectPointers(name, shape);
}

std::vector<std::string> DeclaredOperations(const std::type_info& api) {
  const std::string mangled = api.name();  // Such as "N5vxapi9ApiEngineE".
  std::vector<std::string> operations;
  bool inside = false;
  for (const std::string& line : HeaderLines()) {
    const std::string name = NameAfter("class VXAPI_EXPORT ", line);
    if (!name.empty() || line == "};") inside = !name.empty() && mangled.ends_with(name + "E");
    const std::string operation = NameAfter("  virtual ErrorCode ", line);
    if (inside && !operation.empty()) operations.push_back(operation);
  }
  return operations;
}

std::set<std::string> FieldsThatDoNotStartAtZero() {
  std::set<std::string> records;
  for (const std::string& line : HeaderLines()) {
    if (line.starts_with("struct ")) records.insert(NameAfter("struct ", line));
  }
  for (const std::string& line : HeaderLines()) {
    const std::string alias = NameAfter("using ", line);
    if (records.contains(NameAfter("using " + alias + " = ", line))) records.insert(alias);
  }

  std::set<std::string> fields;
  std::string record;
  for (const std::string& line : HeaderLines()) {
    if (line.starts_with("struct ") || line == "};") record = NameAfter("struct ", line);
    const std::string type = NameAfter("  ", line);
    if (record.empty() || type.empty() || type.starts_with("//")) continue;
    const std::string field = line.substr(2, line.find(';') - 2);
    const bool zero = field.ends_with(" = 0") || field.ends_with(" = nullptr") ||
                      field.ends_with("{}") || field.ends_with("{0, 0, 0}");
    const bool inlineRecord = records.contains(type) && field.find('{') == std::string::npos;
    if (!zero && !inlineRecord) fields.insert(record + ": " + field);
  }
  return fields;
}

}  // namespace vxapi::test
