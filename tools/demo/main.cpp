// Makes the demo of an installation: an invented country, three antennas and a project.

#include "tools/demo/demo_files.h"

#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: make_demo INSTALLATION_FOLDER\n";
        return 2;
    }
    try {
        const kv::Environment env = kv::LoadEnvironment(argv[1]);
        const kv::demo::Country country = kv::demo::MakeCountry();
        kv::demo::WriteMapFiles(country, env.MapDir);
        kv::demo::WriteAntennas(env.AntennaDir);
        kv::demo::WriteProject(country, env);
    } catch (const std::exception& error) {
        std::cerr << "make_demo: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
