"""The archive that is handed over."""
import shutil
import unittest

import jobs


class Archive(jobs.JobTest):
    def test_runs_wherever_it_is_unpacked(self):
        self.tool("cpack", "--config", jobs.BUILD / "CPackConfig.cmake", "-B", self.folder / "packed")
        archive, = (self.folder / "packed").glob("*.zip")
        shutil.unpack_archive(archive, self.folder)
        unpacked = self.folder / archive.stem
        result = jobs.play_file(unpacked / "examples/business-cards.job", self.folder, program=unpacked / "workbench.exe")
        self.assertEqual((result.status, result.error), (0, ""))
        self.tool("qpdf", "--check", unpacked / "examples/out/business-cards.pdf")


unittest.main()
