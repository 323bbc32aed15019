// Every family of the shared mappings.

#define FAMILIES_FROM "src/convert/"
#include "support/families.h"

#include "convert/basic_mappings.h"
#include "convert/body_mappings.h"
#include "convert/check_mappings.h"
#include "convert/entity_mappings.h"
#include "convert/parameter_mappings.h"
#include "convert/result_mappings.h"
