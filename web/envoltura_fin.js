return EnteMotor;
}
if (typeof module === 'object' && module.exports) module.exports = enteMotor;
