// PackageFixture
