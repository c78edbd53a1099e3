"""Reads what the tests need from a Windows PE image (.exe or .dll): its
machine and subsystem, its resources and the DLLs it imports."""
import struct

MACHINE_AMD64 = 0x8664
SUBSYSTEM_WINDOWS_GUI = 2
DIRECTORY_IMPORT, DIRECTORY_RESOURCE, DIRECTORY_DELAY_IMPORT = 1, 2, 13


class PeImage:
    def __init__(self, path):
        with open(path, "rb") as file:
            self.data = data = file.read()
        if data[:2] != b"MZ":
            raise ValueError(f"{path}: not an executable")
        (header,) = struct.unpack_from("<I", data, 0x3C)
        if data[header:header + 4] != b"PE\0\0":
            raise ValueError(f"{path}: not a PE image")
        self.machine, self._sections, _, _, _, optional_size, _ = struct.unpack_from(
            "<HHIIIHH", data, header + 4)
        optional = header + 24
        (magic,) = struct.unpack_from("<H", data, optional)
        self.pe32plus = magic == 0x20B
        (self.subsystem,) = struct.unpack_from("<H", data, optional + 68)
        self._directories = optional + (112 if self.pe32plus else 96)
        self._table = optional + optional_size

    def directory(self, index):
        """(address, size) of a data directory; address 0 if absent."""
        return struct.unpack_from("<II", self.data, self._directories + 8 * index)

    def offset(self, rva):
        """The file offset of a relative virtual address."""
        for index in range(self._sections):
            _, virtual_size, address, raw_size, raw_pointer = struct.unpack_from(
                "<8sIIII", self.data, self._table + 40 * index)
            if address <= rva < address + max(virtual_size, raw_size):
                return raw_pointer + rva - address
        raise ValueError(f"address {rva:#x} lies in no section")

    def string(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def imports(self):
        """The names of the DLLs the image loads at start, delay-loaded ones included."""
        names = []
        address, _ = self.directory(DIRECTORY_IMPORT)
        while address:
            fields = struct.unpack_from("<5I", self.data, self.offset(address))
            if not any(fields):
                break
            names.append(self.string(fields[3]))
            address += 20
        address, _ = self.directory(DIRECTORY_DELAY_IMPORT)
        while address:
            fields = struct.unpack_from("<8I", self.data, self.offset(address))
            if not any(fields):
                break
            names.append(self.string(fields[1]))
            address += 32
        return names

    def resources(self):
        """The resources as dicts of type, name, language and data: the type,
        name and language directories, each entry an ordinal or a string."""
        address, _ = self.directory(DIRECTORY_RESOURCE)
        if not address:
            return []
        base = self.offset(address)
        data = self.data
        subdirectory = 0x80000000

        def entries(offset, leaves):
            named, ids = struct.unpack_from("<HH", data, base + offset + 12)
            for index in range(named + ids):
                name, target = struct.unpack_from("<II", data, base + offset + 16 + 8 * index)
                if name & subdirectory:
                    pos = base + (name & ~subdirectory)
                    (length,) = struct.unpack_from("<H", data, pos)
                    name = data[pos + 2:pos + 2 + 2 * length].decode("utf-16-le")
                if bool(target & subdirectory) == leaves:
                    raise ValueError("resource directory of unexpected depth")
                yield name, target & ~subdirectory

        resources = []
        for kind, names in entries(0, False):
            for name, languages in entries(names, False):
                for language, leaf in entries(languages, True):
                    rva, size = struct.unpack_from("<II", data, base + leaf)
                    start = self.offset(rva)
                    resources.append({"type": kind, "name": name, "language": language,
                                      "data": data[start:start + size]})
        return resources
