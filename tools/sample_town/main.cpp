/*
 * Writes the sample town into the folder given on the command line, optionally with a house count.
 */
#include "sample_town/sample_town.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace morvek::sample;

    // Text without a number gives 0 here, which the minimum rejects.
    const int houseCount = argc == 3 ? std::atoi(argv[2]) : UsualHouseCount;
    if (argc < 2 || argc > 3 || houseCount < 10) {
        std::cerr << "usage: sample_town FOLDER [HOUSES, at least 10]\n";
        return EXIT_FAILURE;
    }
    try {
        writeSampleTown(QString::fromLocal8Bit(argv[1]), houseCount);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
