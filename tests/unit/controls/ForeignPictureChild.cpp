// The child that decodes pictures, as the player starts itself for them.

#include "controls/ForeignPictures.h"

#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 2 || std::strcmp(argv[1], ForeignPictures::Option) != 0)
        return 2;
    return ForeignPictures::ServeStandardStreams();
}
