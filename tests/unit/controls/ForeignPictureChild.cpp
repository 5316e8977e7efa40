// The child that decodes one picture, as the player starts itself for it.

#include "controls/ForeignPictures.h"

#include <QString>

#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 3 || std::strcmp(argv[1], ForeignPictures::Option) != 0)
        return 2;
    return ForeignPictures::DecodeToStandardOutput(QString::fromLocal8Bit(argv[2]));
}
