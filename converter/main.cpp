// Pelgrave: XML to Vorbane level converter (console).
#include <iostream>
#include "converter/core/ErrorReport.h"

int main(int argc, char** argv) {
    // First of all: from here on nothing ends in an abort, not even an error that cannot
    // be raised for want of memory.
    pelgrave::EndOnTerminateWithoutReport();
    return pelgrave::RunProgram(argc, argv, std::cout, std::cerr);
}
