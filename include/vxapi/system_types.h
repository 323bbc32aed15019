// The numbered records of `ApiSystem` that no operation hands out. Each of the other numbers is a
// second name of an operation's result, and is declared beside that.
#pragma once

#include "vxapi/basic_types.h"

namespace vxapi {

struct NestedArrayRecord2 {
  Word word = 0;
  void* array = nullptr;
};

struct NestedArrayRecord3 {
  Word word = 0;
  void* array = nullptr;
};

struct NestedArrayRecord4 {
  Word word = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
  void* array4 = nullptr;
};

struct NestedArrayRecord6 {
  Word word = 0;
  void* array = nullptr;
};

struct NestedArrayRecord8 {
  Word word = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
  void* array4 = nullptr;
};

struct NestedArrayRecord12 {
  Word word = 0;
  void* array = nullptr;
};

struct NestedArrayRecord14 {
  Word word = 0;
  void* array = nullptr;
};

struct NestedArrayRecord15 {
  Word word = 0;
  void* array = nullptr;
};

struct NestedArrayRecord17 {
  Word word = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
};

struct NestedArrayRecord25 {
  Word word = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
  void* array4 = nullptr;
};

}  // namespace vxapi
