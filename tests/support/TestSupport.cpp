// TestSupport.cpp -- shared fixtures for the test suites.
#include "support/TestSupport.h"
