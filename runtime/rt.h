// The console text runtime: everything a program uses.
#pragma once
#include "arrays.h"
#include "cp852.h"
#include "errors.h"
#include "heap.h"
#include "real.h"
#include "sets.h"
#include "start.h"
#include "text.h"
#include "textfile.h"
#include "typedfile.h"
#include "whole.h"
