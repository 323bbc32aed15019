// Shared mappings of degeneracies and self-intersections.
#pragma once

#include "convert/basic_mappings.h"
#include "frame/mapping.h"
#include "tarn/defect_types.h"

namespace vxapi {

// Maps the results of degeneracy and self-intersection checks between the public API and the
// kernel. Enumeration values are the same on both sides, while the records are matched field by
// field. The item records feed the list records, which hold a count and an array of items.
VXAPI_ENUM(CurveDegeneracyKind, Identity(0, 2));
VXAPI_ENUM(SurfaceDegeneracyKind, Identity(0, 4));
VXAPI_ENUM(SelfIntersectionKind, Identity(0, 2));
VXAPI_ENUM(FixOption, Identity(0, 1));
VXAPI_ENUM(FixResult, Identity(0, 2));

VXAPI_RECORD(CurveDegeneracy, Value(kind), Value(flag), Value(position), Value(words),
             Value(value));
VXAPI_RECORD(CurveDegeneracyList, Value(count), Array(items, count), SingleFromKernel);
VXAPI_RECORD(SurfaceDegeneracy, Value(kind), Value(flag1), Value(point1), Value(flag2),
             Value(point2), Value(words));
VXAPI_RECORD(SurfaceDegeneracyList, Value(count), Array(items, count), SingleFromKernel);
// `reserved1` and `reserved2` exist only in the public record and `words` only in the kernel's, so
// the two forms must not be copied as one block.
VXAPI_RECORD(CurveSelfIntersection, Value(kind), PublicOnly(reserved1), KernelOnly(words),
             Value(value), HandedOver(array), PublicOnly(reserved2));
VXAPI_RECORD(CurveSelfIntersectionList, Value(count), Array(items, count), SingleFromKernel);
VXAPI_RECORD(SurfaceSelfIntersection, Value(kind), PublicOnly(reserved1), KernelOnly(words),
             Value(value), HandedOver(array), PublicOnly(reserved2));
VXAPI_RECORD(SurfaceSelfIntersectionList, Value(count), Array(items, count), SingleFromKernel);

}  // namespace vxapi
