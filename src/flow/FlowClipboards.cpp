/*
 * Defines the single clipboard set that all flow editor lists share.
 */
#include "flow/FlowClipboards.h"

cFlowClipboards g_FlowClipboards;
