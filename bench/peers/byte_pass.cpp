// The floor of any converter run as a process: reads the file whole, maps each byte through a
// 256-entry table and writes the result, so that compare.sh sets the converter's CPU time beside
// the least a program reading and writing the same bytes can take.
//
//   byte_pass IN OUT
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: byte_pass IN OUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.eof() && in.fail()) {
        std::cerr << "byte_pass: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::array<char, 256> map{};
    for (int i = 0; i < 256; ++i) map[static_cast<std::size_t>(i)] = static_cast<char>(255 - i);
    for (char& c : text) c = map[static_cast<unsigned char>(c)];
    std::ofstream out(argv[2], std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush()) {
        std::cerr << "byte_pass: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
