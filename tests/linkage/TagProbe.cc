/*
 * Hands the tag addresses seen inside this library to ExportsTest.cc.
 */
#include "tests/linkage/Tags.h"

VORN_ENTRY_POINT void GetTags(vornkel::test::TagAddresses& tags) {
  tags = vornkel::test::TagsSeenHere();
}
