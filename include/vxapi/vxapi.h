// vxapi: an object interface to the TarnKernel solid modeller. Begin with `StartEngine`.
//
// These rules hold for every operation, and its comment does not repeat them.
//
// Errors    An operation returns an `ErrorCode`, 0 for success, and throws nothing of its own.
// Counts    A count of -1 stands for exactly one element, and one below -1 for none.
// Null      `options` is required unless the comment says otherwise; without a required pointer
//           the operation returns 1 and the kernel is not called. A result that "may be null" is
//           then not wanted. Pointers that the comment does not mention go to the kernel as they
//           are.
// Arrays    An array that comes back with a count, and that the library converts or copies into a
//           block of its own, is null if you pass no count pointer. One that is the kernel's own
//           block comes with or without it, as the faces of `BodyGetFaces(body, nullptr, &faces)`
//           do. Ask for the count whenever you want the array.
// Memory    Results are yours. Release them through `ApiSystem`, with the operation that the
//           comment names. That is safe, and needed, whatever code came back; start the pointers
//           of your results at null, since a kernel that fails need not write them. If there is no
//           memory to convert an array, it is null and its count is 0; other arrays under that
//           count must still be released.
// Numbers   An enumeration without enumerators carries numbers that only the kernel interprets, as
//           do fields named `value`, `word`, `flag` or `option`. A number that is not valid for its
//           enumeration becomes the other side's 0: you get 0, and the kernel gets its own 0, which
//           in an enumeration that it numbers otherwise can stand for another of your values.
//           Fields named `reserved` are neither read nor written.
#pragma once

#include "vxapi/advanced_geometry.h"
#include "vxapi/analysis.h"
#include "vxapi/attribute.h"
#include "vxapi/component.h"
#include "vxapi/debug.h"
#include "vxapi/engine.h"
#include "vxapi/entity.h"
#include "vxapi/euler.h"
#include "vxapi/facet.h"
#include "vxapi/geometry.h"
#include "vxapi/operation.h"
#include "vxapi/partition.h"
#include "vxapi/persistent.h"
#include "vxapi/plain_types.h"
#include "vxapi/primitive.h"
#include "vxapi/repair.h"
#include "vxapi/session.h"
#include "vxapi/system.h"
#include "vxapi/topology.h"
#include "vxapi/visualization.h"
