#pragma once

/// Marks a function that a shared library exports.
#define KV_EXPORT __attribute__((visibility("default")))
