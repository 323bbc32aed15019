// Mappings of the records that no operation takes or gives.
#pragma once

#include "frame/mapping.h"
#include "tarn/plain_types.h"

namespace vxapi {

// Maps records that are blocks of values, or a few values combined with arrays. `VXAPI_PLAIN`
// takes no field list, so it can only describe a record whose two forms match as a whole, while
// `VXAPI_RECORD` names the fields and says how each one crosses. The array records list their
// pointers as handed over and name no length for them.
VXAPI_PLAIN(PlainRecord1);
VXAPI_PLAIN(PlainRecord2);
VXAPI_PLAIN(PlainRecord3);
VXAPI_PLAIN(PlainRecord4);
VXAPI_PLAIN(PlainRecord5, SingleFromKernel);
VXAPI_PLAIN(PlainRecord6);
VXAPI_PLAIN(PlainRecord7);
VXAPI_PLAIN(PlainRecord8);
VXAPI_PLAIN(PlainRecord9, SingleFromKernel);
VXAPI_PLAIN(PlainRecord10, SingleFromKernel);
VXAPI_PLAIN(PlainRecord11);
VXAPI_PLAIN(PlainRecord12, SingleFromKernel);
VXAPI_PLAIN(PlainRecord13, SingleFromKernel);
VXAPI_PLAIN(PlainRecord14);
VXAPI_PLAIN(IntegerRecord1);
VXAPI_PLAIN(IntegerRecord2);
VXAPI_PLAIN(IntegerPairRecord);
VXAPI_PLAIN(IntegerValueRecord);
VXAPI_PLAIN(VectorBlockRecord1);
VXAPI_PLAIN(VectorBlockRecord2);
VXAPI_PLAIN(VectorBlockRecord3);
VXAPI_PLAIN(VectorBlockRecord4);
VXAPI_PLAIN(VectorBlockRecord5);

// Only `word` crosses; the reserved fields before and after it belong to the public form alone,
// which is why the record needs a field list.
VXAPI_RECORD(FifthValueRecord, PublicOnly(reserved1), Value(word), PublicOnly(reserved2),
             SingleFromKernel);
// The kernel's form is two words longer than the public one, so an array of these cannot be copied
// as a block: the element sizes differ.
VXAPI_RECORD(ValuePair, Value(word1), Value(word2), KernelOnly(word3), KernelOnly(word4));
// `value` crosses as it is, and nothing here ties it to the length of `array`.
VXAPI_RECORD(ArrayRecordA1, Value(value), HandedOver(array));
VXAPI_RECORD(ArrayRecordA2, Value(value), HandedOver(array1), HandedOver(array2));
VXAPI_RECORD(ArrayRecordA3, Value(value), HandedOver(array1), HandedOver(array2));
VXAPI_RECORD(ArrayRecordA4, Value(value), HandedOver(array1), HandedOver(array2),
             HandedOver(array3));
VXAPI_RECORD(ArrayRecordA5, Value(value), HandedOver(array1), HandedOver(array2),
             HandedOver(array3), HandedOver(array4), HandedOver(array5));
// Each of the eight pointers needs its own entry, since a pointer is handled only through the
// entry that names it.
VXAPI_RECORD(ArrayRecordA6, Value(value), HandedOver(array1), HandedOver(array2),
             HandedOver(array3), HandedOver(array4), HandedOver(array5), HandedOver(array6),
             HandedOver(array7), HandedOver(array8));
VXAPI_RECORD(ArrayRecordA7, Value(value), HandedOver(array1), HandedOver(array2),
             HandedOver(array3), HandedOver(array4), HandedOver(array5));
VXAPI_RECORD(ArrayRecordA8, Value(value), HandedOver(array1), HandedOver(array2),
             HandedOver(array3), HandedOver(array4), HandedOver(array5), HandedOver(array6));
// The B records repeat the field lists of A1 to A8 one for one, for example five arrays in both A5
// and B5, yet they are separate types and need their own mappings.
VXAPI_RECORD(ArrayRecordB1, Value(value), HandedOver(array));
VXAPI_RECORD(ArrayRecordB2, Value(value), HandedOver(array1), HandedOver(array2));
VXAPI_RECORD(ArrayRecordB3, Value(value), HandedOver(array1), HandedOver(array2));
VXAPI_RECORD(ArrayRecordB4, Value(value), HandedOver(array1), HandedOver(array2),
             HandedOver(array3));
VXAPI_RECORD(ArrayRecordB5, Value(value), HandedOver(array1), HandedOver(array2),
             HandedOver(array3), HandedOver(array4), HandedOver(array5));
VXAPI_RECORD(ArrayRecordB6, Value(value), HandedOver(array1), HandedOver(array2),
             HandedOver(array3), HandedOver(array4), HandedOver(array5), HandedOver(array6),
             HandedOver(array7), HandedOver(array8));
VXAPI_RECORD(ArrayRecordB7, Value(value), HandedOver(array1), HandedOver(array2),
             HandedOver(array3), HandedOver(array4), HandedOver(array5));
VXAPI_RECORD(ArrayRecordB8, Value(value), HandedOver(array1), HandedOver(array2),
             HandedOver(array3), HandedOver(array4), HandedOver(array5), HandedOver(array6));
VXAPI_RECORD(ArrayRecordC1, Value(value), HandedOver(array));
VXAPI_RECORD(ArrayRecordC2, Value(value1), HandedOver(array), Value(value2));
// `word` comes before `value2` here but after it in `ArrayRecordC4`, so the two lists are not
// interchangeable.
VXAPI_RECORD(ArrayRecordC3, Value(value1), HandedOver(array), Value(word), Value(value2));
VXAPI_RECORD(ArrayRecordC4, Value(value1), HandedOver(array), Value(value2), Value(word),
             Value(value3));
VXAPI_RECORD(ArrayRecordC5, Value(value1), HandedOver(array), Value(word1), Value(value2),
             Value(word2), Value(value3));
VXAPI_RECORD(ArrayRecordD1, Value(value), HandedOver(array));
VXAPI_RECORD(ArrayRecordD2, Value(value), HandedOver(array), Value(word));
VXAPI_RECORD(MixedArrayRecord1, Value(value1), HandedOver(array), Value(value2), Value(word));
// Values and arrays alternate, so each array stands between two values; `MixedArrayRecord3` has
// the same list.
VXAPI_RECORD(MixedArrayRecord2, Value(value1), HandedOver(array1), Value(value2),
             HandedOver(array2), Value(value3), Value(word1), Value(word2));
VXAPI_RECORD(MixedArrayRecord3, Value(value1), HandedOver(array1), Value(value2),
             HandedOver(array2), Value(value3), Value(word1), Value(word2));
// Extends the same alternation to three arrays between four values and closes with three words.
VXAPI_RECORD(MixedArrayRecord4, Value(value1), HandedOver(array1), Value(value2),
             HandedOver(array2), Value(value3), HandedOver(array3), Value(value4), Value(word1),
             Value(word2), Value(word3));

}  // namespace vxapi
