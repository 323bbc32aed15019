// Records that no operation takes or gives.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

// Groups words, integers, flags and reals into plain aggregates that start as zeros and nulls and
// have no methods. The first records hold their arrays in place, so a copy of the record is a full
// copy. The later ones, from `ArrayRecordA1` on, hold untyped pointers, so a copy shares its
// blocks with the record it came from. Members are filled by position in a braced list, so their
// order matters to such code. In this record the four reserved words come first, which puts `word`
// at index 4.
struct FifthValueRecord {
  Word reserved1[4] = {};
  Word word = 0;
  Word reserved2 = 0;
};

struct ValuePair {
  Word word1 = 0;
  Word word2 = 0;
};

struct PlainRecord1 {
  Word values[4] = {};
};

struct PlainRecord2 {
  Word values[3] = {};
};

struct PlainRecord3 {
  Word values[2] = {};
};

// The shape is that of `PlainRecord3`, but the type is distinct: neither converts to the other,
// and overloads can tell them apart.
struct PlainRecord4 {
  Word values[2] = {};
};

struct PlainRecord5 {
  std::int32_t value = 0;
  Word values[4] = {};
};

struct PlainRecord6 {
  double realValues[3] = {};
};

struct PlainRecord7 {
  double realValues[9] = {};
};

struct PlainRecord8 {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
};

// Integers and words alternate, and so must a positional initialiser: {1, a, 2, b} fills the first
// two pairs and leaves the other two zero.
struct PlainRecord9 {
  std::int32_t value1 = 0;
  Word word1 = 0;
  std::int32_t value2 = 0;
  Word word2 = 0;
  std::int32_t value3 = 0;
  Word word3 = 0;
  std::int32_t value4 = 0;
  Word word4 = 0;
};

struct PlainRecord10 {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
};

struct PlainRecord11 {
  std::int32_t value = 0;
  Word word = 0;
};

struct PlainRecord12 {
  Flag flags[6] = {};
};

struct PlainRecord13 {
  std::int32_t value1 = 0;
  Word word1 = 0;
  Word word2 = 0;
  std::int32_t value2 = 0;
  Word word3 = 0;
};

struct PlainRecord14 {
  Flag flag1 = 0;
  Word word1 = 0;
  Flag flag2 = 0;
  Word word2 = 0;
};

struct IntegerRecord1 {
  std::int32_t value = 0;
};

struct IntegerRecord2 {
  std::int32_t value = 0;
};

struct IntegerPairRecord {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
};

struct IntegerValueRecord {
  std::int32_t value = 0;
  Word word = 0;
};

struct VectorBlockRecord1 {
  Word block1[3] = {};
  Word block2[3] = {};
  Word block3[3] = {};
};

struct VectorBlockRecord2 {
  Word block1[3] = {};
  Word block2[3] = {};
  Word word = 0;
};

// The single word parts the blocks into two pairs. Counted in words, `block3` starts at 3 + 3 + 1
// = 7, and the record holds 13.
struct VectorBlockRecord3 {
  Word block1[3] = {};
  Word block2[3] = {};
  Word word = 0;
  Word block3[3] = {};
  Word block4[3] = {};
};

struct VectorBlockRecord4 {
  Word block1[3] = {};
  Word block2[3] = {};
  Word block3[3] = {};
  Word word1 = 0;
  Word word2 = 0;
};

// Begins with the same members as `VectorBlockRecord4`, 11 words in all, so `block4` starts at
// word 11 and `block5` at word 14.
struct VectorBlockRecord5 {
  Word block1[3] = {};
  Word block2[3] = {};
  Word block3[3] = {};
  Word word1 = 0;
  Word word2 = 0;
  Word block4[3] = {};
  Word block5[3] = {};
};

// Each array of the records below is a block that its record owns.

struct ArrayRecordA1 {
  std::int32_t value = 0;
  // The record has no destructor, so the block outlives it unless it is released explicitly. After
  // a copy two records hold the same pointer, and only one of them may release it. The element
  // type is not kept, and `delete` on a `void*` is undefined, so the release must match the way
  // the block was allocated.
  void* array = nullptr;
};

struct ArrayRecordA2 {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
};

struct ArrayRecordA3 {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
};

struct ArrayRecordA4 {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
};

struct ArrayRecordA5 {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
  void* array4 = nullptr;
  void* array5 = nullptr;
};

// With 8-byte pointers, `array1` lies at offset 8, after four bytes of padding, and `array8` at 8
// + 7 * 8 = 64, which makes 72 bytes.
struct ArrayRecordA6 {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
  void* array4 = nullptr;
  void* array5 = nullptr;
  void* array6 = nullptr;
  void* array7 = nullptr;
  void* array8 = nullptr;
};

struct ArrayRecordA7 {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
  void* array4 = nullptr;
  void* array5 = nullptr;
};

struct ArrayRecordA8 {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
  void* array4 = nullptr;
  void* array5 = nullptr;
  void* array6 = nullptr;
};

// The records B1 to B8 match A1 to A8 member for member but are separate types, so a change to one
// series does not carry over to the other.
struct ArrayRecordB1 {
  std::int32_t value = 0;
  void* array = nullptr;
};

struct ArrayRecordB2 {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
};

struct ArrayRecordB3 {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
};

struct ArrayRecordB4 {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
};

struct ArrayRecordB5 {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
  void* array4 = nullptr;
  void* array5 = nullptr;
};

struct ArrayRecordB6 {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
  void* array4 = nullptr;
  void* array5 = nullptr;
  void* array6 = nullptr;
  void* array7 = nullptr;
  void* array8 = nullptr;
};

struct ArrayRecordB7 {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
  void* array4 = nullptr;
  void* array5 = nullptr;
};

struct ArrayRecordB8 {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
  void* array4 = nullptr;
  void* array5 = nullptr;
  void* array6 = nullptr;
};

struct ArrayRecordC1 {
  std::int32_t value = 0;
  void* array = nullptr;
};

struct ArrayRecordC2 {
  std::int32_t value1 = 0;
  void* array = nullptr;
  std::int32_t value2 = 0;
};

struct ArrayRecordC3 {
  std::int32_t value1 = 0;
  void* array = nullptr;
  Word word = 0;
  std::int32_t value2 = 0;
};

// Here an integer follows the pointer and the word comes after it, the reverse of `ArrayRecordC3`,
// so a positional initialiser for one does not suit the other.
struct ArrayRecordC4 {
  std::int32_t value1 = 0;
  void* array = nullptr;
  std::int32_t value2 = 0;
  Word word = 0;
  std::int32_t value3 = 0;
};

struct ArrayRecordC5 {
  std::int32_t value1 = 0;
  void* array = nullptr;
  Word word1 = 0;
  std::int32_t value2 = 0;
  Word word2 = 0;
  std::int32_t value3 = 0;
};

struct ArrayRecordD1 {
  std::int32_t value = 0;
  void* array = nullptr;
};

struct ArrayRecordD2 {
  std::int32_t value = 0;
  void* array = nullptr;
  Word word = 0;
};

struct MixedArrayRecord1 {
  std::int32_t value1 = 0;
  void* array = nullptr;
  std::int32_t value2 = 0;
  Word word = 0;
};

// The two blocks are separate, and each needs its own release. With 8-byte pointers, they are held
// at offsets 8 and 24, each after an integer and its padding.
struct MixedArrayRecord2 {
  std::int32_t value1 = 0;
  void* array1 = nullptr;
  std::int32_t value2 = 0;
  void* array2 = nullptr;
  std::int32_t value3 = 0;
  Word word1 = 0;
  Word word2 = 0;
};

struct MixedArrayRecord3 {
  std::int32_t value1 = 0;
  void* array1 = nullptr;
  std::int32_t value2 = 0;
  void* array2 = nullptr;
  std::int32_t value3 = 0;
  Word word1 = 0;
  Word word2 = 0;
};

// Extends the pattern of `MixedArrayRecord3` by one integer, one block and one word. The new pair
// comes before the last integer, so that integer is `value4` here and `value3` there.
struct MixedArrayRecord4 {
  std::int32_t value1 = 0;
  void* array1 = nullptr;
  std::int32_t value2 = 0;
  void* array2 = nullptr;
  std::int32_t value3 = 0;
  void* array3 = nullptr;
  std::int32_t value4 = 0;
  Word word1 = 0;
  Word word2 = 0;
  Word word3 = 0;
};

}  // namespace vxapi
