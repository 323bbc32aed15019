// Mappings of the operation interface.
#pragma once

#include "convert/basic_mappings.h"
#include "convert/blend_mappings.h"
#include "convert/boolean_mappings.h"
#include "convert/imprint_mappings.h"
#include "convert/offset_mappings.h"
#include "convert/parameter_mappings.h"
#include "convert/repair_mappings.h"
#include "convert/result_mappings.h"
#include "convert/sweep_mappings.h"
#include "convert/transform_mappings.h"
#include "frame/mapping.h"
#include "tarn/neutral_sheet_types.h"
#include "tarn/operation_types.h"

namespace vxapi {

// Blends

VXAPI_ENUM(BlendItemKind, Pair(0, 0), Run(1, 2, 3), Run(3, 4, 1));
VXAPI_ENUM(BlendApplyOption, Identity(0, 1));
VXAPI_ENUM(BlendApplyResult, Identity(0, 1), Run(2, 3, 27), Pair(4, 10), Run(5, 7, 29),
           Run(8, 15, 2), Run(16, 31, 11), Run(33, 36, 32), SingleFromKernel);
VXAPI_ENUM(BlendEdgePropertyResult, Identity(0, 4), SingleFromKernel);

VXAPI_PLAIN(BlendApplyItem);
VXAPI_PLAIN(BlendEdgeProperty);

VXAPI_RECORD(BlendConstantOptions, Value(value), PublicOnly(reserved1), Value(realValue),
             PublicOnly(reserved2), Value(option));
VXAPI_RECORD(BlendChamferOptions, Value(value), PublicOnly(reserved1), Value(realValue),
             PublicOnly(reserved2));
VXAPI_RECORD(BlendChainOptions, PublicOnly(reserved1), Value(option), Value(value), Value(word1),
             Value(word2), Value(word3), Value(word4), PublicOnly(reserved2), Value(chainOption));
VXAPI_RECORD(BlendApplyOptions, Value(value), PublicOnly(reserved1), Value(flag), Value(angle),
             PublicOnly(reserved2), Value(tolerance), PublicOnly(reserved3), Value(optionCount),
             Value(word), Array(options, optionCount), PublicOnly(reserved4));
VXAPI_RECORD(BlendEdgeTolerance, PublicOnly(reserved1), PublicOnly(reserved2),
             PublicOnly(reserved3), PublicOnly(reserved4), Value(tolerance));
VXAPI_RECORD(BlendFlagValue, Value(flag), Value(angle), PublicOnly(reserved));
VXAPI_RECORD(BlendItemList, Value(kind), Value(count), Value(word), Array(kinds, count));

// Lofts, sweeps, spins and extrusions

VXAPI_ENUM(LoftConditionOption1, Pair(1, 0));
VXAPI_ENUM(LoftConditionOption2, Identity(0, 1));
VXAPI_ENUM(LoftProfileBodyOption, Identity(0, 1));
VXAPI_ENUM(LoftProfileBodyResult, Identity(0, 2), Pair(3, 4), Pair(4, 8), Pair(5, 5), Pair(6, 7),
           Pair(7, 6), Pair(8, 3), Identity(9, 15));
VXAPI_ENUM(SweepOption2, Identity(0, 3));
VXAPI_ENUM(SweepOption3, Identity(0, 3));
VXAPI_ENUM(SweepOption4, Identity(0, 2));
VXAPI_ENUM(SweepOption5, Pair(0, 0), Pair(2, 1));
VXAPI_ENUM(SweepOption6, Identity(0, 2));
VXAPI_ENUM(SweepProfileBodiesResult, Pair(0, 0), Run(1, 2, 3), Pair(3, 7), Run(4, 5, 14),
           Pair(6, 20), Pair(7, 17), Pair(8, 19), Pair(9, 18), Pair(10, 8), Run(11, 12, 10),
           Pair(13, 1), Pair(14, 5), Pair(15, 9), Pair(16, 13), Pair(17, 16), Pair(18, 2),
           Pair(19, 12), Pair(20, 21), Pair(21, 6));
VXAPI_ENUM(ExtrudeBoundOption1, Pair(0, 0), Pair(1, 4), Run(2, 4, 1), Pair(5, 5));
VXAPI_ENUM(ExtrudeBoundOption2, Identity(0, 2));

VXAPI_PLAIN(SpinCurveOptions);

VXAPI_RECORD(LoftBSurfaceOptions, Value(value), PublicOnly(reserved), KernelOnly(flag));
VXAPI_RECORD(LoftProfileBodyCondition, Value(option1), Value(option2), Value(value1), Value(word1),
             Value(value2), Value(word2), PublicOnly(reserved));
VXAPI_RECORD(LoftProfileBodyConditions, Value(periodicity), Value(first), Value(second));
VXAPI_RECORD(LoftProfileBodyOptions, Value(value1), Value(conditions), Value(value2), Value(word),
             PublicOnly(reserved1), Value(profileOption), Value(itemList), PublicOnly(reserved2),
             Value(tolerance), PublicOnly(reserved3), Value(flag1), Value(option),
             PublicOnly(reserved4), Value(flag2), KernelOnly(flag3));
VXAPI_RECORD(LoftProfileBodyReportHead, Value(result), Value(realValue1), Value(word),
             Value(realValue2), Value(value1));
VXAPI_RECORD(LoftProfileBodyReport, Value(result), Value(realValue1), Value(word),
             Value(realValue2), Value(value1), Value(value2), Value(results), PublicOnly(reserved),
             SingleFromKernel);
VXAPI_RECORD(SweepProfileBodiesGroup, Value(option), Value(value), Value(word1), Value(word2),
             Value(item));
VXAPI_RECORD(SweepProfileBodiesOptions, Value(value), Value(option2), Value(option1),
             Value(profileOption), PublicOnly(reserved1), Value(firstGroup), PublicOnly(reserved2),
             Value(secondGroup), Value(option4), Value(realValue1), Value(word), Value(realValue2),
             PublicOnly(reserved3), Value(tolerance), PublicOnly(reserved4), Value(flag1),
             Value(flag2), Value(realValue3), Value(realValue4), Value(realValue5), Value(option5),
             PublicOnly(reserved5), Value(continuity), PublicOnly(reserved6), Value(option6),
             PublicOnly(reserved7), KernelOnly(flag3));
VXAPI_RECORD(SweepProfileBodiesReportHead, Value(result), Value(value1), Value(array1),
             Value(array2));
VXAPI_RECORD(SweepProfileBodiesReport, Value(result), Value(value1), HandedOver(array1),
             HandedOver(array2), Value(value2), Value(results), PublicOnly(reserved),
             SingleFromKernel);
VXAPI_RECORD(ExtrudeBound, Value(option1), Value(flag1), Value(distance), Value(value1),
             Value(flag2), Value(value2), Value(option2));
VXAPI_RECORD(ExtrudeBodyOptions, Value(value1), Value(firstBound), Value(secondBound),
             Value(value2), Value(flag), PublicOnly(reserved));

// Boolean operations

VXAPI_ENUM(BooleanOption4, Identity(0, 1));

VXAPI_RECORD(BooleanBodiesOptions, Value(value), Value(option1), PublicOnly(reserved1),
             Value(option2), Value(flag1), Value(tolerance), Value(realValue), Value(flag2),
             PublicOnly(reserved2), Value(firstOption3), Value(secondOption3),
             PublicOnly(reserved3), Value(option4), KernelOnly(flag3));

// Imprints and projections

VXAPI_ENUM(ProjectCurvesOption1, Identity(0, 2));
VXAPI_ENUM(ProjectCurvesOption2, Identity(0, 2));
VXAPI_ENUM(ShadowCurveOption, Identity(0, 1));

VXAPI_PLAIN(ProjectionItem);

VXAPI_RECORD(ImprintBodyOptions, Value(value), Value(flag1), Value(flag2), Pointer(imprintOptions),
             Value(firstOption2), Value(firstOption4), Value(secondOption2), Value(secondOption4),
             Value(flag3), Value(realValue));
VXAPI_RECORD(ImprintFacesOptions, Value(value), Value(flag1), Value(flag2), Value(option5),
             Pointer(imprintOptions), Value(firstOption2), Value(firstOption4),
             Value(secondOption2), Value(secondOption4), Value(option3), Value(realValue1),
             Value(option6), Value(flag3), Value(realValue2));
VXAPI_RECORD(ImprintFacesOnBodyOptions, Value(value), Value(flag1), Value(flag2), Value(option5),
             Pointer(imprintOptions), Value(firstOption2), Value(firstOption4),
             Value(secondOption2), Value(secondOption4), Value(option6), Value(flag3),
             Value(realValue));
VXAPI_RECORD(ImprintPlaneOptions, Value(value), Value(flag), Value(realValue), Value(option6));
VXAPI_RECORD(ImprintResult, Value(count1), HandedOver(array1), Value(count2), HandedOver(array2),
             Value(count3), HandedOver(array3), Value(count4), HandedOver(array4));
VXAPI_RECORD(ImprintCurvesOnFaceOptions, Value(value), PublicOnly(reserved));
VXAPI_RECORD(IsoclineOptions, Value(value), Value(flag1), Value(flag2), Value(flag3), Value(flag4),
             Value(flag5), Value(option2), Value(option1));
VXAPI_RECORD(ShadowCurveOptions, Value(value), Value(realValue), Value(flag1), Value(flag2),
             Value(option));
VXAPI_RECORD(ProjectCurvesOptions, Value(value), Value(option1), Value(flag1), Value(vector1),
             Value(vector2), Value(flag2), PublicOnly(reserved1), Value(option2),
             PublicOnly(reserved2), Value(flag3), Value(realValue), PublicOnly(reserved3),
             Value(flag4));
VXAPI_RECORD(ProjectionList, Value(count), Array(items, count), SingleFromKernel);

// Offsets, tapers and other changes of faces

VXAPI_ENUM(TaperBodyOption1, Identity(0, 1));
VXAPI_ENUM(TaperBodyOption2, Identity(0, 1));
VXAPI_ENUM(ExtendBodyOption1, Identity(0, 1));
VXAPI_ENUM(ExtendBodyOption2, Identity(0, 1));
VXAPI_ENUM(ExtendBodyOption3, Identity(0, 2));

VXAPI_RECORD(OffsetFacesOptions, Value(value), Value(flag), PublicOnly(reserved1), Value(option1),
             PublicOnly(reserved2), Value(option2), Value(distance), Value(faceChange),
             PublicOnly(reserved3));
VXAPI_RECORD(OffsetBodyOptions, PublicOnly(reserved1), Value(value), Value(word1), Value(word2),
             PublicOnly(reserved2), Value(option1), PublicOnly(reserved3), Value(option2),
             Value(realValue));
VXAPI_RECORD(OffsetWireOptions, Value(value), Value(firstOption), Value(flag1), Value(realValue),
             Value(record), Value(secondOption), Value(flag2), Value(flag3));
VXAPI_RECORD(OffsetEdgesOptions, Value(value), Value(word1), Value(word2), PublicOnly(reserved),
             Value(record), Value(option));
VXAPI_RECORD(HollowBodyOptions, Value(value1), Value(value2), Value(word), PublicOnly(reserved),
             KernelOnly(value3), KernelOnly(value4));
VXAPI_RECORD(HollowFacesOptions, Value(value), PublicOnly(reserved), KernelOnly(value2),
             KernelOnly(value3));
VXAPI_RECORD(ThickenBodyOptions, Value(value), PublicOnly(reserved), KernelOnly(value2),
             KernelOnly(vector), KernelOnly(value3));
VXAPI_RECORD(TaperBodyOptions, Value(value1), Value(realValue), Value(flag1), Value(flag2),
             PublicOnly(reserved1), Value(taperOption), Value(taperOptionCount),
             Array(taperOptions, taperOptionCount), Value(word1), Value(option1),
             PublicOnly(reserved2), Value(value2), Value(word2), Value(option2), Value(value3),
             Value(word3), Value(value4), Value(word4));
VXAPI_RECORD(TaperFacesOptions, Value(value1), PublicOnly(reserved1), Value(option1),
             Value(realValue), Value(value2), Value(option2), Value(option3), Value(value3),
             Value(word1), Value(word2), PublicOnly(reserved2), Value(faceChange), Value(value4),
             Value(word3), Value(value5));
VXAPI_RECORD(ExtendBodyNestedOptions, Value(count), Value(word), Array(options, count));

/// The public options point to their nested record, and the kernel's hold it in place.
struct NestedInPlace : frame::BasicRule {
  static constexpr bool kHoldsMemory = true;

  static bool Convert(const KernelServices* session, const ExtendBodyOptions& from,
                      tarn::ExtendBodyOptions& to) {
    return !from.nested || frame::Convert(session, *from.nested, to.nested);
  }
  static bool Convert(const KernelServices* session, const tarn::ExtendBodyOptions& from,
                      ExtendBodyOptions& to) {
    return frame::ConvertToNewArray(session, &from.nested, to.nested, 1);
  }
  static void Release(KernelMemoryInterface* memory, ExtendBodyOptions& record,
                      bool keepHandedOver) {
    frame::ReleaseArray(memory, record.nested, 1, keepHandedOver);
  }
  static void Release(KernelMemoryInterface* memory, tarn::ExtendBodyOptions& record,
                      bool keepHandedOver) {
    frame::Release(memory, record.nested, keepHandedOver);
  }
};

VXAPI_RECORD(ExtendBodyOptions, Value(value1), Value(flag), Value(extension), Value(option1),
             Value(realValue), Value(value2), PublicOnly(reserved1), Value(option2),
             PublicOnly(reserved2), PublicOnly(nested), KernelOnly(nested), ByHand(NestedInPlace),
             Value(option3));
VXAPI_RECORD(ReplaceFacesOptions, Value(value), PublicOnly(reserved));

// Transforms and patterns

VXAPI_ENUM(PatternFacesOption1, Identity(0, 1));
VXAPI_ENUM(PatternFacesOption2, Pair(0, 0));
VXAPI_ENUM(PatternResultKind, Pair(0, 0), Pair(2, 1));
VXAPI_ENUM(PatternItemKind, Identity(0, 1));

VXAPI_RECORD(TransformBodyOptions, Value(value), Value(flag), Value(option));

/// The kernel's own flag starts as true, yet every conversion makes it false.
struct ClearKernelFlag : frame::BasicRule {
  static bool Convert(const KernelServices* /*session*/, const TransformFaceOptions& /*from*/,
                      tarn::TransformFaceOptions& to) {
    to.flag2 = 0;
    return true;
  }
  static bool Convert(const KernelServices* /*session*/, const tarn::TransformFaceOptions& /*from*/,
                      TransformFaceOptions& /*to*/) {
    return true;
  }
};

VXAPI_RECORD(TransformFaceOptions, Value(value), Value(flag), Value(option), Value(option1),
             Value(option2), KernelOnly(flag2), Value(faceChange), ByHand(ClearKernelFlag));
VXAPI_RECORD(PatternFacesOptions, Value(value), PublicOnly(reserved), Value(option1),
             Value(option2));
VXAPI_RECORD(PatternResultItem, Value(kind), Value(value1), HandedOver(array1), Value(value2),
             HandedOver(array2));
VXAPI_RECORD(PatternResult, Value(kind), Value(itemCount), Array(items, itemCount));
VXAPI_NAMES(PatternFacesResult);

// Neutral sheets

VXAPI_ENUM(NeutralSheetOption, Pair(0, 0), Pair(2, 1));
VXAPI_ENUM(TrimNeutralSheetsOption1, Pair(0, 1), Pair(1, 0));
VXAPI_ENUM(TrimNeutralSheetsOption2, Identity(0, 1));
VXAPI_ENUM(TrimNeutralSheetsOption3, Identity(0, 2));
VXAPI_ENUM(TrimNeutralSheetsResult, Identity(0, 6));

VXAPI_PLAIN(TrimNeutralSheetsItem);

VXAPI_RECORD(NeutralSheetOptions, Value(value), PublicOnly(reserved), Value(flag), Value(realValue),
             Value(optionCount), Array(options, optionCount), KernelOnly(flag2));
VXAPI_RECORD(TrimNeutralSheetsOptions, Value(value), Value(option1), Value(option2),
             Value(option3));
VXAPI_RECORD(TrimNeutralSheetsRecordItem, Value(value1), Value(value2), HandedOver(array1),
             Value(value3), HandedOver(array2));
VXAPI_RECORD(TrimNeutralSheetsRecord, Value(count), Array(items, count));

// Types that no operation takes or returns

VXAPI_ENUM(StandaloneOperationOption1, Identity(0, 2));
VXAPI_ENUM(StandaloneOperationOption2, Identity(0, 3));
VXAPI_ENUM(StandaloneOperationOption3, Identity(0, 1));
VXAPI_ENUM(StandaloneOperationOption4, Identity(0, 1));

VXAPI_PLAIN(TripleValueRecord);

VXAPI_RECORD(PairedValuesRecord, Value(value1), Value(word1), Value(value2), Value(word2),
             PublicOnly(reserved));

}  // namespace vxapi
