#pragma once

/// Marks what the library exports: the two entry points and the interface classes.
#define VXAPI_EXPORT __attribute__((visibility("default")))
