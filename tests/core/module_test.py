"""The DLL as a file."""
import re
import unittest

import jobs


class Module(jobs.JobTest):
    def test_exports_one_function_and_imports_only_system_libraries(self):
        headers = self.tool("x86_64-w64-mingw32-objdump", "-p", jobs.BUILD / "Brisel.dll")
        self.assertIn("pei-x86-64", headers)
        exports = headers.split("[Ordinal/Name Pointer] Table")[1].split("\n\n")[0]
        self.assertEqual(re.findall(r"\] (\S+)", exports), ["AttachPlugin"])
        system = {"kernel32", "msvcrt", "user32", "gdi32", "comctl32", "comdlg32", "oleaut32", "ole32", "shell32"}
        self.assertLessEqual({name.lower() for name in re.findall(r"DLL Name: (\S+)\.dll", headers)}, system)


unittest.main()
