// TestSupport.h -- shared fixtures for the test suites: temporary folders and test data.
#pragma once
