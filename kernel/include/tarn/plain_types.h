// Records that no operation takes or gives.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/plain_types.h"

namespace tarn {

using vxapi::ArrayRecordA1;
using vxapi::ArrayRecordA2;
using vxapi::ArrayRecordA3;
using vxapi::ArrayRecordA4;
using vxapi::ArrayRecordA5;
using vxapi::ArrayRecordA6;
using vxapi::ArrayRecordA7;
using vxapi::ArrayRecordA8;
using vxapi::ArrayRecordB1;
using vxapi::ArrayRecordB2;
using vxapi::ArrayRecordB3;
using vxapi::ArrayRecordB4;
using vxapi::ArrayRecordB5;
using vxapi::ArrayRecordB6;
using vxapi::ArrayRecordB7;
using vxapi::ArrayRecordB8;
using vxapi::ArrayRecordC1;
using vxapi::ArrayRecordC2;
using vxapi::ArrayRecordC3;
using vxapi::ArrayRecordC4;
using vxapi::ArrayRecordC5;
using vxapi::ArrayRecordD1;
using vxapi::ArrayRecordD2;
using vxapi::IntegerPairRecord;
using vxapi::IntegerRecord1;
using vxapi::IntegerRecord2;
using vxapi::IntegerValueRecord;
using vxapi::MixedArrayRecord1;
using vxapi::MixedArrayRecord2;
using vxapi::MixedArrayRecord3;
using vxapi::MixedArrayRecord4;
using vxapi::PlainRecord1;
using vxapi::PlainRecord10;
using vxapi::PlainRecord11;
using vxapi::PlainRecord12;
using vxapi::PlainRecord13;
using vxapi::PlainRecord14;
using vxapi::PlainRecord2;
using vxapi::PlainRecord3;
using vxapi::PlainRecord4;
using vxapi::PlainRecord5;
using vxapi::PlainRecord6;
using vxapi::PlainRecord7;
using vxapi::PlainRecord8;
using vxapi::PlainRecord9;
using vxapi::VectorBlockRecord1;
using vxapi::VectorBlockRecord2;
using vxapi::VectorBlockRecord3;
using vxapi::VectorBlockRecord4;
using vxapi::VectorBlockRecord5;

struct FifthValueRecord {
  Word word = 0;
};

struct ValuePair {
  Word word1 = 0;
  Word word2 = 0;
  Word word3 = 0;
  Word word4 = 0;
};

}  // namespace tarn
